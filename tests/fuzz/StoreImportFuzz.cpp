// The save store's import of an export's JSON text: a refused import changes nothing, and after an
// accepted one the store's own export re-imports to the same store.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Zeph::Prefs;
    Fuzz::TheWorld();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Fuzz::FillStore();
    const auto before = Fuzz::Storage();
    try {
        Prefs::Import(text);
    } catch (const std::invalid_argument&) {
        if (Fuzz::Storage() != before) Fuzz::Fail("a refused import changed the store");
        return 0;
    }
    for (const std::string& key : Prefs::Keys())
        if (!Prefs::IsStorageKey(key)) Fuzz::Fail("the registry lists something that is no storage key");
    Prefs::Get("Coins");
    Prefs::Get("OilStation", "items");

    const std::string exported = Prefs::Export();
    const auto imported = Fuzz::Storage();
    try {
        Prefs::Import(exported);
    } catch (const std::invalid_argument&) {
        Fuzz::Fail("the store's own export is refused");
    }
    if (Fuzz::Storage() != imported) Fuzz::Fail("an export does not re-import to the same store");
    return 0;
}
