// Dialog scripts and the text table: any text is a script (or an AssetError naming the file), a
// table that answers (or an error and English), and formatting never fails.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/AssetError.h"
#include "FuzzWorld.h"
#include "Scripts/Dialog/Dialog.h"
#include "Scripts/Localization/LocalizationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The table is read from the asset folder: this run's own.
    const std::string& assets = Fuzz::TheWorld(true).options().assetsRoot;
    const std::string text(reinterpret_cast<const char*>(data), size);

    try {
        const Script script = LocalizationManager::ParseAllDialogs(text, "en/fuzz_dialogs.json");
        for (auto& shout : script.shouts)
            if (!shout) Fuzz::Fail("a script holds a shout that is none");
        if (!script.shouts.empty()) LocalizationManager::GetShout(script, script.shouts.front()->key.value_or(""));
    } catch (const Engine::AssetError& e) {
        if (std::string(e.what()).rfind("en/fuzz_dialogs.json", 0) != 0) Fuzz::Fail("an error names no file");
    }

    std::ofstream(assets + "/en/generic_values.json", std::ios::binary | std::ios::trunc) << text;
    LocalizationManager::ReloadLocalizedText();
    LocalizationManager::GetInstance().GetLocalizedValue("Ok", {"a", "b"});
    LocalizationManager::Format(text, {"zero", "one"});
    return 0;
}
