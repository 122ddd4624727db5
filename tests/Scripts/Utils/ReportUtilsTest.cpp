/*
 * Runs the report rules against prepared saves and compares the lines they give for things left
 * undone in a mission. A case stores held items, bools and ints for one mission; ReportUtils then
 * turns the rule table into string keys and into numbered text. Other tests read the table in the
 * assets to count its rules and look up their texts, follow the report into the briefing block and
 * the ending log, and feed in broken tables. Values that were never stored matter as much as
 * stored ones, since a rule falls back on a default for them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "Scripts/Utils/ReportUtils.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Scripts/UI/FrontEndFixture.h"

namespace {

class ReportUtilsTest : public FrontEndTest::FrontEndFixture {};

// A prepared save of one mission: its briefcase, bools and ints; the lines its report must give.
struct Case {
    const char* name;
    const char* mission;
    std::vector<std::string> items;
    // Only the flags listed are written. One left out stays unstored and is read as its default:
    // true for WaterZoneA and BarrelLocked, false for ClothesBurnt.
    std::map<std::string, bool> flags;
    std::map<std::string, int> ints;
    // Expected string keys in the order of the rules, not in that of the items or flags above.
    std::vector<std::string> keys;
};

TEST_F(ReportUtilsTest, RulesGiveTheLinesOfWhatTheMissionsSaveLeftUndone) {
    const std::vector<Case> cases = {
        {"the rod kept", "OilStation", {"IronRod"}, {}, {}, {"balance_oilstation_ironrod"}},
        {"the rod put back", "OilStation", {}, {}, {}, {}},
        {"clothes burnt, only the mop held", "Swamp", {"Mop"}, {{"ClothesBurnt", true}}, {}, {"balance_swamp_mop"}},
        {"clothes never burnt", "Swamp", {}, {}, {}, {"balance_swamp_clothes"}},
        // the sprinklers read true when never stored
        {"sprinklers never stored", "Cemetery", {}, {}, {}, {}},
        {"sprinklers stored wrong", "Cemetery", {}, {{"WaterZoneA", false}}, {}, {"balance_cemetery_sprinklers_wrong"}},
        {"carpet used, either alternative", "Cemetery", {}, {{"CarpetUsed", true}}, {}, {"balance_cemetery_carpet"}},
        // the scaffold stands at 1 when never moved; the coat counts until restored
        {"scaffold never moved", "Rocketry", {}, {{"CoatRestored", true}}, {}, {}},
        {"scaffold at 2", "Rocketry", {}, {{"CoatRestored", true}}, {{"ScaffoldPosition", 2}},
         {"balance_rocketry_scaffold_position"}},
        {"kept misspellings", "Rocketry", {"Scisors"}, {{"CoatRestored", true}}, {}, {"balance_rocketry_scissors"}},
        // the barrel is locked until the mission says otherwise
        {"barrel never stored", "AmusementPark", {}, {}, {}, {}},
        {"barrel stored unlocked", "AmusementPark", {}, {{"BarrelLocked", false}}, {}, {"balance_amusementpark_barrel_locked"}},
        {"weights: any of eight", "AmusementPark", {"Weight102"}, {}, {}, {"balance_amusementpark_weight"}},
        {"a fresh bank", "Bank", {}, {}, {}, {"balance_bank_passport", "balance_bank_videocasette_erased"}},
        {"bank tidied", "Bank", {}, {{"PassportInSecurityBox", true}, {"VidecasetteErased", true}}, {}, {}},
        {"diploma in its frame", "Mansion", {"DiplomaFrame"}, {}, {}, {"balance_mansion_diploma"}},
        {"order is rule order", "Cruise", {"RoomService", "Tuner"}, {{"CageDown", true}}, {},
         {"balance_cruise_tuner", "balance_cruise_room_service", "balance_cruise_cage_down"}},
        {"no mission", "Nowhere", {"IronRod"}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases use the same mission. Without this, the WaterZoneA stored as false by the
        // wrong sprinklers would still be there for the carpet case and add a second line.
        Tools::DeleteAllMissionPrefs(c.mission);
        Hold(c.mission, c.items);
        for (const auto& [flag, value] : c.flags) Tools::SetPrefBool(c.mission, flag, value);
        for (const auto& [key, value] : c.ints) Tools::SetPrefInt(c.mission, key, value);
        // Another mission is current: only the reported mission's save counts.
        Tools::SetPrefGlobalString("CurrentMission", "Diner");
        Hold("Diner", {"Keys", "Shovel"});
        EXPECT_EQ(ReportUtils::GetKeys(c.mission), c.keys);
        std::string text;
        // Lines are numbered from 1 and each ends in a newline, so the fresh bank gives "1- " with
        // the passport text and then "2- " with the cassette text. With no keys the text is empty.
        for (size_t i = 0; i < c.keys.size(); ++i) text += std::to_string(i + 1) + "- " + Tools::GetNaturalString(c.keys[i]) + "\n";
        EXPECT_EQ(ReportUtils::GetText(c.mission), text);
        // The reported mission stays behind in this shared field, even for a name without rules
        // such as Nowhere.
        EXPECT_EQ(ReportUtils::selectedMission, c.mission);
    }
    EXPECT_EQ(ErrorText(), "");
    EXPECT_EQ(world().log().missCount(), 0u);
}

TEST_F(ReportUtilsTest, EveryMissionHasItsRulesAndEveryLineItsEnglishText) {
    // Reads the asset directly and not through ReportUtils. If the file cannot be opened, the
    // parse throws and the test fails.
    std::ifstream in(std::string(PALEHARBOR_ASSETS_DIR) + "/" + ReportUtils::kReportPath + ".json");
    const auto doc = nlohmann::json::parse(in);
    // Number of rules per mission. Adding or removing a rule in the table means changing the count
    // here, and a mission missing from this map makes lines.at throw.
    const std::map<std::string, size_t> lines{{"OilStation", 1}, {"Swamp", 4}, {"Diner", 4}, {"Cemetery", 9},
                                              {"Airport", 4}, {"Mine", 10}, {"NationalPark", 12}, {"Mansion", 15},
                                              {"SkyTower", 7}, {"AmusementPark", 13}, {"Rocketry", 19}, {"Bank", 19},
                                              {"Cruise", 15}};
    for (const auto& mission : Tools::GetAllMissions()) {
        ASSERT_TRUE(doc["rules"].contains(mission)) << mission;
        EXPECT_EQ(doc["rules"][mission].size(), lines.at(mission)) << mission;
        std::string lower = mission;
        // String keys carry the mission in lower case: the thing ironrod of OilStation becomes
        // balance_oilstation_ironrod. The cast is needed because std::tolower is undefined for
        // negative char values.
        for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        for (const auto& line : doc["rules"][mission])
            EXPECT_TRUE(Tools::ContainsString("balance_" + lower + "_" + line["thing"].get<std::string>())) << line;
    }
}

TEST_F(ReportUtilsTest, TheBriefingBlockAndTheEndingLog) {
    Hold("OilStation", {"IronRod"});
    // The list goes between the italic tags together with its own last newline, which is why the
    // closing tag starts a line of its own.
    const std::string block = Tools::GetReportInformation("OilStation");
    EXPECT_EQ(block, "\n\n" + Tools::GetString("report_title") + "\n\n<i>1- " +
                         Tools::GetNaturalString("balance_oilstation_ironrod") + "\n</i>\n" +
                         Tools::GetString("FaxNoteDown") + "\n");
    // A mission with nothing left still gets the block, with an empty list.
    Hold("OilStation", {});
    EXPECT_NE(Tools::GetReportInformation("OilStation").find("<i></i>"), std::string::npos);
    // AddProgressPref is given no mission name, so the current mission is set before it. Its
    // single entry is the 1 after TOTAL PREFS.
    Tools::SetPrefGlobalString("CurrentMission", "OilStation");
    Tools::AddProgressPref("BodyInBarrel", 1.0f);
    Tools::LogEndingMissionInformation("OilStation");
    std::string lines;
    // Joined into one string because the expected text runs over several lines. The rod was given
    // up above, so nothing stands under MISSING RESULTS.
    for (auto& l : logged()) lines += l.text + "\n";
    EXPECT_NE(lines.find("******* LogEndingMissionInformation *******\nTOTAL PREFS: 1\nTOTAL EXTRA PREFS: 0\n"
                          "------------ MISSING RESULTS ------------\n\n\n"),
              std::string::npos)
        << lines;
}

// The tables fail at different depths: no rules for the mission, a condition that opens with an
// unknown word, and one whose value is not a number. The path /rules/OilStation/0/any/0 points to
// the first condition of the first rule.
TEST_F(ReportUtilsTest, AMalformedTableIsReportedAndGivesNoLines) {
    struct Bad {
        const char* json;
        const char* says;
    };
    const Bad bad[] = {
        {R"({"rules": {}})", "missing mission \"OilStation\""},
        {R"({"rules": {"OilStation": [{"thing": "ironrod", "any": ["owns IronRod"]}]}})", "/rules/OilStation/0/any/0"},
        {R"({"rules": {"OilStation": [{"thing": "ironrod", "any": ["int X one"]}]}})", "expected whole numbers"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.json);
        // Each table gets a new world and is written before the first GetText in it, so a table
        // read earlier cannot answer for this one.
        RestartWorld();
        WriteTemplate(ReportUtils::kReportPath, b.json);
        // With the rod held, the proper table gives a line, as the first test shows. The empty
        // text below therefore comes from the broken table and not from an empty briefcase.
        Hold("OilStation", {"IronRod"});
        EXPECT_EQ(ReportUtils::GetText("OilStation"), "");
        EXPECT_NE(ErrorText().find(b.says), std::string::npos) << ErrorText();
    }
}

}  // namespace
