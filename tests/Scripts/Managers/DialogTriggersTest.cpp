/*
 * Compares the triggers found in each mission's real dialog script with a hand-kept table of the
 * ones its rooms depend on. An entry passes when a dialog line carries exactly that text and the
 * text also splits into a type and an operation the type registry knows. Problems come back as
 * strings, so a failed comparison prints what is wrong, and a second test runs a tiny script
 * through the same check to show that it does report.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/TypeRegistry.h"
#include "Scripts/Dialog/Script.h"
#include "Scripts/Localization/LocalizationManager.h"

namespace {

// A mission's dialog script and the triggers its rooms wait on: operations that only a dialog's
// trigger calls, without which a room stays blocked or a loss never comes.
struct AwaitedTriggers {
    const char* mission;
    const char* script;
    // Written as type, colon, operation. The whole string has to equal the script's trigger text,
    // so renaming an operation means changing it here too.
    std::vector<std::string> triggers;
};

const std::vector<AwaitedTriggers> kMissions{
    {"Mansion",
     "en/mansion_dialogs",
     {"MansionKitchenManager:ExitChefAutomaticConversation", "MansionKitchenManager:ShowChefOptions",
      "MansionLoungeManager:DruggedLose", "MansionLoungeManager:GetDrugged", "MansionLoungeManager:ShowGetDrugOptions",
      "MansionLoungeManager:ShowDancer3Options", "MansionLoungeManager:ShowDancer5Options",
      "MansionLoungeManager:ShowDJOptions", "MansionLoungeManager:ExitDancerConversation"}},
    {"Diner",
     "en/diner_dialogs",
     {"DinerInteriorManager:ShowWaitressOptions", "DinerInteriorManager:BuyBeer", "DinerInteriorManager:BuyPizza",
      "DinerInteriorManager:ShowTruckerOptions", "DinerInteriorManager:EndKeysDialog",
      "DinerRouteManager:ShowWorkerOptions"}},
};

// The path comes without its extension. A file that can't be opened yields an empty string, which
// the caller has to check.
std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::string(PALEHARBOR_ASSETS_DIR) + "/" + path + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Looks at dialog lines only, not at option menus; a trigger used on several lines counts once.
std::set<std::string> TriggersOf(const Script& script) {
    std::set<std::string> found;
    for (const auto& dialog : script.dialogs)
        for (const auto& line : dialog->lines)
            if (line->trigger) found.insert(*line->trigger);
    return found;
}

// The awaited triggers the script lacks, and those that name no registered operation.
std::vector<std::string> Faults(const Script& script, const std::vector<std::string>& awaited) {
    const std::set<std::string> found = TriggersOf(script);
    std::vector<std::string> faults;
    for (const std::string& trigger : awaited) {
        // The two checks are independent, so one trigger can add two faults.
        if (!found.count(trigger)) faults.push_back("missing from the script: " + trigger);
        const size_t colon = trigger.find(':');
        const Engine::TypeRecord* type =
            colon == std::string::npos ? nullptr : Engine::TypeRegistry::Find(trigger.substr(0, colon));
        // "MansionLoungeManager:GetDrugged" is looked up as type MansionLoungeManager and
        // operation GetDrugged. Without a colon the type stays null and the operation is never
        // looked up.
        if (!type || !type->FindOperation(trigger.substr(colon + 1))) faults.push_back("no such operation: " + trigger);
    }
    return faults;
}

TEST(DialogTriggersTest, EveryTriggerARoomWaitsOnIsInItsMissionsScript) {
    for (const AwaitedTriggers& m : kMissions) {
        const std::string text = ReadAsset(m.script);
        ASSERT_FALSE(text.empty()) << m.script;
        const Script script = LocalizationManager::ParseAllDialogs(text, m.script);
        EXPECT_EQ(Faults(script, m.triggers), std::vector<std::string>{}) << m.mission;
    }
}

TEST(DialogTriggersTest, AScriptWithoutAnAwaitedTriggerIsCaught) {
    const std::string text = R"({"shout": [], "optionDialog": [], "dialog": [
        {"@key": "chef.cake.melted", "line": [{"@actor": "Chef", "@value": "My cake!"}]}]})";
    const Script script = LocalizationManager::ParseAllDialogs(text, "en/broken_dialogs.json");
    // The script's one line has no trigger, so this existing operation gives a single fault, while
    // the invented name below fails both checks.
    EXPECT_EQ(Faults(script, {"MansionKitchenManager:ExitChefAutomaticConversation"}),
              std::vector<std::string>{"missing from the script: MansionKitchenManager:ExitChefAutomaticConversation"});
    EXPECT_EQ(Faults(script, {"MansionKitchenManager:NoSuchThing"}).size(), 2u);
}

}  // namespace
