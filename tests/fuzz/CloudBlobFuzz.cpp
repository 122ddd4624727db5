// The cloud copy of the save store (Base64 of a length and a gzip stream): a refused copy changes
// nothing of the store, and any text round-trips through the blob form.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "Scripts/Utils/Tools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::TheWorld();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Fuzz::FillStore();
    const auto before = Fuzz::Store();
    if (!Tools::ImportPrefs(text) && Fuzz::Store() != before) Fuzz::Fail("a refused cloud copy changed the store");
    if (Tools::DecompressString(Tools::CompressString(text)) != text) Fuzz::Fail("a blob does not round-trip");
    return 0;
}
