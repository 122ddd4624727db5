/*
 * Exercises the mission bookkeeping in Tools on top of a store fixture: weighted progress steps
 * and extras, the percentages made from them, hints, clock hands, coins and range-checked
 * counters. Steps enter either through Tools::AddProgressPref, which also drives the hint and the
 * clock, or straight through Prefs::Set, which lays down a total without recording a step. The
 * scopes carry the mission's name, as in "MansionProgress" and "MansionProgressExtra".
 * CurrentMission decides where the step, hint and clock calls work; tests that set none land in
 * OilStation.
 */
#include <gtest/gtest.h>

#include "Scripts/Singletons/GameController.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Zeph::Prefs;

class ToolsProgressTest : public ZephTest::StoreFixture {
protected:
    // CurrentMission is a global pref, while the clock hands belong to a mission, so a switch here
    // also changes what Hands reads.
    void InMission(const std::string& mission) { Tools::SetPrefGlobalString("CurrentMission", mission); }
    // -1 stands for a hand that is not stored, so {-1, -1} means that the clock has not been
    // written in the current mission.
    std::pair<int, int> Hands() { return {Tools::GetPrefInt("ClockHour", -1), Tools::GetPrefInt("ClockMinutes", -1)}; }
};

TEST_F(ToolsProgressTest, AStepCountsOnceAndPercentagesTruncate) {
    Tools::AddProgressPref("BarrelOpened", 1);
    // The same key again adds nothing: the list keeps one entry and the total stays 1 of 8, which
    // is 12.5 % and is cut to 12.
    Tools::AddProgressPref("BarrelOpened", 1);
    EXPECT_EQ(Tools::GetProgressList("OilStation"), std::vector<std::string>{"BarrelOpened"});
    EXPECT_EQ(Tools::GetMissionPercentage("OilStation"), 12);

    struct Case {
        const char* mission;
        float progress, extras;
        int percentage, extrasPercentage;
    };
    // A zero means that nothing is stored for that part. OilStation with 9 of 8 shows the cap at
    // 100, and Mansion with 1 of 36 is 2.77 %, cut to 2.
    const Case cases[] = {
        {"OilStation", 0, 0, 0, 0},     {"OilStation", 8, 0.5f, 100, 100}, {"OilStation", 9, 1, 100, 100},
        {"Mansion", 1, 0.5f, 2, 7},     {"Cemetery", 17, 4.5f, 100, 100},  {"cemetery", 0.5f, 0.25f, 50, 25},
        {"NationalPark", 11, 0, 33, 0}, {"Cruise", 40.9f, 7.4f, 99, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        // Without this the BarrelOpened step recorded above would still count, and the first row
        // would read 12 instead of 0.
        Tools::DeleteAllMissionPrefs(c.mission);
        if (c.progress > 0) Prefs::Set(std::string(c.mission) + "Progress", "step", c.progress);
        if (c.extras > 0) Prefs::Set(std::string(c.mission) + "ProgressExtra", "extra", c.extras);
        EXPECT_EQ(Tools::GetMissionPercentage(c.mission), c.percentage);
        EXPECT_EQ(Tools::GetMissionExtrasPercentage(c.mission), c.extrasPercentage);
    }
    EXPECT_EQ(Tools::GetTotalMissionPrefs("Cemetery"), 17.0f);
    // The lower-case name has a total of 1 instead of Cemetery's 17, so mission names are told
    // apart by case; that is why 0.5 made 50 % in the table.
    EXPECT_EQ(Tools::GetTotalMissionPrefs("cemetery"), 1.0f);
    EXPECT_EQ(Tools::GetTotalMissionExrasPrefs("Rocketry"), 9.5f);
}

TEST_F(ToolsProgressTest, TheEndOfAMissionLogsItsTotals) {
    Tools::AddProgressPref("BarrelOpened", 1);
    Tools::AddProgressPref("BodyInBarrel", 1.5f);
    Tools::AddOnceReturnProgressPref("Rod");
    Tools::LogEndingMissionInformation("OilStation");
    std::string log;
    // The totals may stand on any line, so the log is joined and searched as one text. 1 + 1.5
    // gives the 2.5, and the returned Rod gives the 0.5 of the extras.
    for (const auto& line : logged()) log += line.text + "\n";
    for (const char* line : {"******* LogEndingMissionInformation *******", "TOTAL PREFS: 2.5", "TOTAL EXTRA PREFS: 0.5",
                             "------------ MISSING RESULTS ------------"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;
}

TEST_F(ToolsProgressTest, WholeWeightsStillCountAfterARestart) {
    Tools::AddProgressPref("a", 2);
    Tools::AddProgressPref("b", 0.5f);
    RestartWorld();
    // The stored 2 compares equal to an integer value after the restart, and the readers below
    // must still take it as a weight: 2 + 0.5 is 2.5.
    EXPECT_EQ(Prefs::Get("OilStationProgress", "a"), Zeph::Value(2));
    EXPECT_EQ(Tools::GetProgressCount("OilStation"), 2.5f);
    EXPECT_EQ(Tools::GetProgressPref("a"), 2.0f);
    EXPECT_TRUE(Tools::ContainsProgressPref("a"));
    EXPECT_FALSE(Tools::ContainsProgressPref("c"));
}

TEST_F(ToolsProgressTest, ANewHintKeyRaisesTheHintOnce) {
    GameController* controller = GameController::Instance();
    // Set beforehand so that its reset by a new hint can be seen; a key outside the hint list has
    // to leave it alone.
    controller->moreAds = true;
    Tools::AddProgressPref("NotAHint", 1);
    EXPECT_FALSE(controller->newHint);
    EXPECT_TRUE(controller->moreAds);
    EXPECT_EQ(Tools::GetPrefInt("hint_depth", -1), -1);

    Tools::AddProgressPref("picked_item_IronRod", 1);
    EXPECT_TRUE(controller->newHint);
    EXPECT_FALSE(controller->moreAds);
    EXPECT_EQ(Tools::GetPrefInt("hint_depth", -1), 1);

    controller->newHint = false;
    // 3 differs from both the absent -1 and the 1 that a new hint writes, so a repeated key that
    // touched the depth would show.
    Tools::SetPrefInt("hint_depth", 3);
    Tools::AddProgressPref("picked_item_IronRod", 1);
    EXPECT_FALSE(controller->newHint);
    EXPECT_EQ(Tools::GetPrefInt("hint_depth", -1), 3);
    EXPECT_EQ(GameController::Instance(), controller);

    InMission("Nowhere");
    Tools::AddProgressPref("picked_item_IronRod", 1);
    EXPECT_FALSE(controller->newHint) << "another name has no hint list";
    EXPECT_TRUE(Tools::GetHelpValues("Nowhere").empty());
    EXPECT_EQ(Tools::GetHelpValues("Cemetery").front(), "picked_item_Map");
}

TEST_F(ToolsProgressTest, TheMansionClockFollowsTheBandsOfTheMansionsProgress) {
    struct Case {
        float progress;  // of 36: the percentage is its truncated share
        std::pair<int, int> hands;
    };
    // Shares of 36, cut to whole percents: 4.5 is 12 and moves nothing, while 4.7 is 13, 7.2 is
    // 20, 18 is 50 and 28.8 is 80, each the start of a band. 36 is exactly 100 and still in the
    // last band; 36.4 is 101 and beyond it.
    const Case cases[] = {
        {4.5f, {-1, -1}}, {4.7f, {10, 11}}, {7.0f, {10, 11}}, {7.2f, {10, 6}},  {17.9f, {10, 6}},
        {18.0f, {11, 2}}, {28.7f, {11, 2}}, {28.8f, {11, 6}}, {36.0f, {11, 6}}, {36.4f, {9, 4}},
    };
    InMission("Mansion");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        // This has to clear the hands of the row before as well. Otherwise the last row would
        // write back 11 and 6 instead of falling to the start position, 9 and 4.
        Tools::DeleteAllMissionPrefs("Mansion");
        Prefs::Set("MansionProgress", "step", c.progress);
        Tools::UpdateClock();
        EXPECT_EQ(Hands(), c.hands);
    }
    // Beyond 100 % the stored hands are written back as they are.
    Tools::SetPrefInt("ClockHour", 3);
    Tools::SetPrefInt("ClockMinutes", 7);
    Tools::UpdateClock();
    EXPECT_EQ(Hands(), std::make_pair(3, 7));
}

TEST_F(ToolsProgressTest, RecordingMovesTheClockByTheProgressBeforeTheStep) {
    InMission("Mansion");
    Prefs::Set("MansionProgress", "start", 4.5f);  // 12 %
    // The clock moves before the weight is added: it still sees 12 %, below the first band,
    // although the total is 5.5 of 36, or 15 %, afterwards. The next step sees those 15 % and sets
    // 10 and 11.
    Tools::AddProgressPref("one", 1);
    EXPECT_EQ(Tools::GetMissionPercentage("Mansion"), 15);
    EXPECT_EQ(Hands(), std::make_pair(-1, -1));
    Tools::AddProgressPref("two", 1);
    EXPECT_EQ(Hands(), std::make_pair(10, 11));

    Tools::SetPrefBool("AvoidUpdateClock", true);
    Tools::AddProgressPref("three", 2);  // 23 %
    EXPECT_EQ(Hands(), std::make_pair(10, 11));
    // The test has not cleared AvoidUpdateClock, and a direct call still moves the hands: 8.5 of
    // 36 is 23 %, in the second band.
    Tools::UpdateClock();
    EXPECT_EQ(Hands(), std::make_pair(10, 6));

    Tools::SetPrefBool("ThrowSmoke", true);
    // 8.5 + 20 is 28.5 of 36, or 79 %, whose band would give 11 and 2; ThrowSmoke keeps the hands
    // where they are.
    Prefs::Set("MansionProgress", "big", 20.0f);
    Tools::UpdateClock();
    EXPECT_EQ(Hands(), std::make_pair(10, 6));

    InMission("Swamp");
    Tools::AddProgressPref("elsewhere", 1);
    EXPECT_EQ(Hands(), std::make_pair(-1, -1)) << "only the Mansion moves its clock";
}

TEST_F(ToolsProgressTest, ReturnExtras) {
    Tools::AddOnceReturnProgressPref("Rod");
    EXPECT_EQ(Tools::GetProgressExtraPref("returned_item_Rod"), 0.5f);
    // One returned item, worth 0.5, already fills OilStation's extras.
    EXPECT_EQ(Tools::GetMissionExtrasPercentage("OilStation"), 100);
    Tools::RemoveReturnProgressPref("Rod");
    EXPECT_TRUE(Tools::GetProgressExtraList("OilStation").empty());
    // The grant is remembered apart from the extras entry, so removing the entry does not open the
    // way to a second one.
    Tools::AddOnceReturnProgressPref("Rod");
    EXPECT_TRUE(Tools::GetProgressExtraList("OilStation").empty()) << "granted once per item";

    Tools::AddProgressPref("BarrelOpened", 1);
    Tools::RemoveProgressPref("BarrelOpened");
    EXPECT_TRUE(Tools::ContainsProgressPref("BarrelOpened")) << "RemoveProgressPref works on the extras";
    Tools::RemoveMissionProgressPref("BarrelOpened");
    EXPECT_FALSE(Tools::ContainsProgressPref("BarrelOpened"));
}

TEST_F(ToolsProgressTest, Coins) {
    // 10 is what an absent count reads as.
    EXPECT_EQ(Tools::GetCoins(), 10);
    Tools::UpdateCoins(-3);
    EXPECT_EQ(Tools::GetCoins(), 7);
    Tools::UpdateCoins(-20);
    EXPECT_EQ(Tools::GetCoins(), -13);
    RestartWorld();
    EXPECT_EQ(Tools::GetCoins(), -13);
    // The count is -13 here, so adding the largest int stays within the int range.
    Tools::UpdateCoins(INT32_MAX);
    EXPECT_EQ(Tools::GetCoins(), INT32_MAX - 13);
}

}  // namespace

namespace {

// Counters from a damaged or forged save: checked against their range before any arithmetic.
TEST_F(ToolsProgressTest, CountersOutsideTheirRangeReadAsAbsentAndNameTheirKey) {
    struct Case {
        const char* name;
        Zeph::Value stored;
        int coins;
    };
    // 2^31 is one above the largest int, and the next row is one below the smallest. Both limits
    // are about what an int can hold, so a negative count remains valid.
    const Case cases[] = {
        {"a count", 25, 25},
        {"2^31", Zeph::Value(int64_t{1} << 31), 10},
        {"below the int range", Zeph::Value(-(int64_t{1} << 31) - 1), 10},
        {"a text", "lots", 10},
        {"the largest int", 2147483647, 2147483647},
        {"negative", -4, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zeph::Prefs::Set("Coins", c.stored);
        EXPECT_EQ(Tools::GetCoins(), c.coins);
        // 10 is the default and no row stores it, so it marks the rejected rows, whose latest
        // warning must name the key.
        if (c.coins == 10) {
            EXPECT_EQ(Warnings().back(), "[PREFS] [Tools.GetPrefIntInRange] / out of range / Coins / default 10");
        }
    }
    Zeph::Prefs::Set("Coins", Zeph::Value(int64_t{1} << 31));
    Tools::UpdateCoins(1);
    EXPECT_EQ(Tools::GetCoins(), 11) << "the damaged count is replaced, not saturated";

    InMission("OilStation");
    Tools::SetPrefInt("TutorialStep", 2147483647);
    // Both bounds belong to the range: 19 is kept below, while the largest int gives the default,
    // 1.
    EXPECT_EQ(Tools::GetPrefIntInRange("TutorialStep", 1, 19, 1), 1);
    Tools::SetPrefInt("TutorialStep", 19);
    EXPECT_EQ(Tools::GetPrefIntInRange("TutorialStep", 1, 19, 1), 19);

    InMission("Mansion");
    Zeph::Prefs::Set("MansionProgress", "all", 40.0f);  // beyond 100 %: the hands are written back
    // The write-back reads the hands through a range check. Both values fail it, so their defaults
    // are stored instead.
    Tools::SetPrefInt("ClockHour", 2147483647);
    Tools::SetPrefInt("ClockMinutes", 75);
    Tools::UpdateClock();
    EXPECT_EQ(Hands(), std::make_pair(9, 4)) << "the start of the clock, as for a new mission";
}

}  // namespace
