// The save store's decoding of a stored value: any text, correctly encrypted and tagged, reads as a
// value or as absent, and what reads encodes back to the same JSON.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "Zeph/DateTime.h"
#include "Zeph/SimpleCast.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Zeph::Prefs;
    Fuzz::TheWorld();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Prefs::DeleteAll();
    Prefs::SetString("Entry", text);

    const Zeph::Value value = Prefs::Get("Entry");
    Prefs::Get("Entry", "path");
    Prefs::GetAsDictionary("Entry");
    Prefs::Get<int>("Entry", false);
    Prefs::Get<double>("Entry", false);
    Prefs::Get<std::string>("Entry", false);
    Prefs::Get<Zeph::DateTime>("Entry", false);
    Prefs::Get<std::vector<std::string>>("Entry", false);
    Prefs::Get<std::map<std::string, int>>("Entry", false);
    Prefs::Get<int>("Entry", "TutorialStep", 1);
    if (value.IsNull()) return 0;

    const std::string json = Zeph::SimpleCast::Json(value);
    if (Zeph::SimpleCast::Json(Zeph::SimpleCast::To(json)) != json) Fuzz::Fail("a decoded value does not read back");
    Prefs::Set("Copy", value);
    if (Prefs::GetString("Copy") != json) Fuzz::Fail("a decoded value is not stored as its JSON");
    return 0;
}
