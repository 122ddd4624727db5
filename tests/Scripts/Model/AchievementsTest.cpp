/*
 * Checks when achievements are sent to the games service and when they count as won. A test sets
 * global flags and calls an update; a fulfilled rule asks the fake service for an unlock, which is
 * logged at once. The answer arrives with the next Step, and only a success writes the
 * achievement's own pref and an analytics line. So asks can be read straight after a call, but
 * records only after a Step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Services/ServiceRegistry.h"
#include "Engine/Services/Services.h"
#include "Scripts/Constants/GamesServicesIds.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Support/FakeAnalytics.h"
#include "tests/Support/FakeGamesServices.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Names = std::vector<std::string>;

class AchievementsTest : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The registry takes over each fake and returns a reference to it, so the pointers kept
        // here own nothing. The base set-up has to run first because the fakes are built on its
        // world.
        games = &Engine::Services::Registry().Use(std::make_unique<TestSupport::FakeGamesServices>(world()));
        analytics = &Engine::Services::Registry().Use(std::make_unique<TestSupport::FakeAnalytics>(world()));
    }

    // The achievements asked to unlock so far, by name.
    Names Unlocks() const {
        // Read from the log of calls, so repeated and failed asks are included, in the order they
        // were made.
        Names out;
        // rfind with position 0 matches only at the start of the call. The prefix is 18 characters
        // long with its space, so substr(18) leaves the bare id.
        for (auto& call : games->calls)
            if (call.rfind("UnlockAchievement ", 0) == 0) out.push_back(NameOf(call.substr(18)));
        return out;
    }
    static std::string NameOf(const std::string& id) {
        for (auto& a : Achievements::GetAll())
            if (a.Id == id) return a.Name;
        // An id without a record comes back as text, so it shows up in the failed comparison.
        return "unknown id " + id;
    }
    static void SetAll(const Names& flags) {
        for (auto& flag : flags) Tools::SetPrefGlobalBool(flag, true);
    }

    TestSupport::FakeGamesServices* games = nullptr;
    TestSupport::FakeAnalytics* analytics = nullptr;
};

TEST_F(AchievementsTest, ThirtyRecordsEachWithItsOwnPlatformId) {
    const auto all = Achievements::GetAll();
    ASSERT_EQ(all.size(), 30u);
    std::set<std::string> names, ids;
    // A set drops duplicates, so 30 names and 30 ids below mean that none is shared.
    const std::set<std::string> known(GamesServicesIds::All.begin(), GamesServicesIds::All.end());
    for (auto& a : all) {
        names.insert(a.Name);
        ids.insert(a.Id);
        EXPECT_TRUE(known.count(a.Id)) << a.Name << " has an id the platform project lacks: " << a.Id;
        EXPECT_TRUE(a.IdIOS.empty());
    }
    EXPECT_EQ(names.size(), 30u);
    EXPECT_EQ(ids.size(), 30u) << "two achievements would unlock as one";
}

// One "all flags set" rule. The parameters are built at program start, perhaps before the
// achievements they refer to, so a rule holds functions and an address, and nothing is read
// through them until the test runs.
struct Rule {
    const char* name;
    std::function<void()> update;
    std::function<const Names&()> flags;
    const Achievements* saves;
};

class AchievementRuleTest : public AchievementsTest, public ::testing::WithParamInterface<Rule> {};

TEST_P(AchievementRuleTest, SavesOnlyWhenEveryFlagIsSet) {
    const Rule& rule = GetParam();
    // A copy, so that taking the last flag off leaves the rule's own list whole. The list must not
    // be empty, since back() needs an element.
    Names flags = rule.flags();
    const std::string last = flags.back();
    flags.pop_back();
    SetAll(flags);
    rule.update();
    EXPECT_TRUE(Unlocks().empty()) << "one flag short";

    Tools::SetPrefGlobalBool(last, true);
    rule.update();
    EXPECT_EQ(Unlocks(), (Names{rule.saves->Name}));
    EXPECT_FALSE(Tools::GetPrefGlobalBool(rule.saves->Name, false)) << "recorded only once the platform confirms";
    // Delivers the platform's answer, which writes the record.
    Step();
    EXPECT_TRUE(Tools::GetPrefGlobalBool(rule.saves->Name, false));
    EXPECT_EQ(analytics->lines, (Names{"Achievement " + rule.saves->Name + "=Completed"}));
}

// The last argument turns each rule's name into the end of the test's name. GoogleTest requires
// these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, AchievementRuleTest,
    ::testing::Values(Rule{"SerialKiller", Achievements::UpdateSerialKiller, Achievements::SerialKillerFlags,
                           &Achievements::SERIAL_KILLER_PH},
                      Rule{"Garbage", Achievements::UpdateGarbage, Achievements::GarbageFlags, &Achievements::GARBAGE},
                      Rule{"Canon", Achievements::UpdateCanon, Achievements::CanonFlags, &Achievements::CANON},
                      Rule{"Toss", Achievements::UpdateToss, Achievements::TossFlags, &Achievements::TOSS_GENIUS}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AchievementsTest, TheFinishedGameSavesTheMasterFirstUnlessThePagerWasUsed) {
    Names finished = Achievements::GameFinishedFlags();
    ASSERT_EQ(finished.size(), 13u);
    SetAll({finished.begin(), finished.end() - 1});
    Achievements::UpdateGameFinished();
    EXPECT_TRUE(Unlocks().empty()) << "twelve of thirteen missions";

    SetAll(finished);
    Achievements::UpdateGameFinished();
    // The comparison is ordered, so the master has to be asked for before the finished game.
    EXPECT_EQ(Unlocks(), (Names{"MASTER_PH", "GAME_FINISHED_PH"}));

    // Starts over within the test. The log is cleared as well, or the first MASTER_PH would still
    // be in it, and the flags are set again because DeleteAll removed them.
    Tools::DeleteAll();
    games->calls.clear();
    SetAll(finished);
    Tools::SetPrefGlobalBool("PagerUsed", true);
    Achievements::UpdateGameFinished();
    EXPECT_EQ(Unlocks(), (Names{"GAME_FINISHED_PH"}));
}

TEST_F(AchievementsTest, EachMissionFinishedSavesItsChapterOnce) {
    Names expected;
    for (const char* mission : Missions::All) Achievements::UpdateChapterFinished(mission);
    // Not one of the missions, so it must add no unlock to the 13.
    Achievements::UpdateChapterFinished("Sequence1");
    const Names unlocks = Unlocks();
    EXPECT_EQ(unlocks.size(), 13u);
    EXPECT_EQ(std::set<std::string>(unlocks.begin(), unlocks.end()).size(), 13u);
    EXPECT_EQ(std::count(unlocks.begin(), unlocks.end(), "BANK"), 1);
    EXPECT_EQ(std::count(unlocks.begin(), unlocks.end(), "OIL_STATION"), 1);
}

TEST_F(AchievementsTest, AnUnlockedAchievementIsNotSentAgainAndAFailedOneIsRetried) {
    games->unlocksSucceed = false;
    Achievements::Save(Achievements::BANK);
    // The answer is a failure, so nothing is recorded and a later update may ask again.
    Step();
    EXPECT_FALSE(Tools::GetPrefGlobalBool("BANK", false));
    EXPECT_TRUE(analytics->lines.empty()) << "no unlock happened";

    games->unlocksSucceed = true;
    Achievements::UpdateChapterFinished("Bank");
    Achievements::UpdateChapterFinished("Bank");  // twice before the answer: recorded once
    Step();
    EXPECT_TRUE(Tools::GetPrefGlobalBool("BANK", false));
    EXPECT_EQ(analytics->lines, (Names{"Achievement BANK=Completed"}));

    // The briefing's refreshes of a finished mission send nothing more.
    Achievements::UpdateChapterFinished("Bank");
    Step();
    // One failed ask and two made before the answer; the update after the record adds none.
    EXPECT_EQ(Unlocks().size(), 3u);
    EXPECT_EQ(analytics->lines.size(), 1u);
}

TEST_F(AchievementsTest, DeleteForgetsTheRecordSoItCanBeSavedAgain) {
    Achievements::Save(Achievements::CANON);
    // The unlock is recorded first, so Delete has something to forget and the second ask is a real
    // repeat.
    Step();
    Achievements::Delete(Achievements::CANON);
    EXPECT_FALSE(Tools::GetPrefGlobalBool("CANON", false));
    Achievements::Save(Achievements::CANON);
    EXPECT_EQ(Unlocks(), (Names{"CANON", "CANON"}));
}

}  // namespace
