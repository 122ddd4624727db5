/*
 * Checks the fixed play order of the thirteen missions and the progress rules built on it: next
 * mission, price, unlocking and finishing. The table in the first test is the reference for names,
 * order and first rooms; later tests take the order from Tools::GetAllMissions and compare what
 * the store holds afterwards. Being open is kept as global flags named after the mission with a
 * _bought or _unlocked suffix, so those names are part of the save format. A test that needs an
 * empty store halfway through has to clear it itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Constants/Missions.h"
#include "Scripts/Utils/MissionUtils.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

class MissionUtilsTest : public ZephTest::StoreFixture {
protected:
    // Adds unlocks to whatever the store already holds and clears nothing, so a caller that needs
    // exactly these missions open empties the store first, as the price test does.
    static void UnlockOnly(const std::vector<std::string>& missions) {
        for (const auto& m : missions) MissionUtils::UnlockMission(m);
    }
};

TEST_F(MissionUtilsTest, TheCatalogueListsEveryMissionInPlayOrderWithItsFirstRoom) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"OilStation", "OilStationPlatform"}, {"Swamp", "SwampCabin"},
        {"Diner", "DinerParking"},            {"Cemetery", "CemeteryReception"},
        {"Airport", "AirportExterior"},       {"Mine", "MineParking"},
        {"NationalPark", "NationalParkRiver"}, {"Mansion", "MansionStairs"},
        {"SkyTower", "SkyTowerHouse"},        {"AmusementPark", "AmusementParkCanon"},
        {"Rocketry", "RocketryFlat"},         {"Bank", "BankParking"},
        {"Cruise", "CruiseMainHall"},
    };
    auto missions = Tools::GetAllMissions();
    ASSERT_EQ(missions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(missions[i], expected[i].first) << "index " << i;
        EXPECT_EQ(Tools::GetStartingMission(expected[i].first), expected[i].second);
    }
    // Compared as sets: Missions::All must hold the same names, but its order is left free.
    EXPECT_EQ(std::set<std::string>(missions.begin(), missions.end()),
              std::set<std::string>(Missions::All.begin(), Missions::All.end()));

    missions.clear();
    EXPECT_EQ(Tools::GetAllMissions().size(), 13u) << "each call makes a fresh list";
    // A name that is not a mission, even one that differs only in letter case, gives an empty room
    // name.
    for (const char* other : {"Menu", "oilstation", ""}) EXPECT_EQ(Tools::GetStartingMission(other), "") << other;
}

TEST_F(MissionUtilsTest, TheNextMissionFollowsPlayOrderAndTheLastOneIsItsOwnNext) {
    const auto missions = Tools::GetAllMissions();
    for (size_t i = 0; i + 1 < missions.size(); ++i) EXPECT_EQ(MissionUtils::GetNextMission(missions[i]), missions[i + 1]);
    EXPECT_EQ(MissionUtils::GetNextMission("Bank"), "Cruise");
    EXPECT_EQ(MissionUtils::GetNextMission("Cruise"), "Cruise");
    // Checked before the unknown name below, because that call adds an error of its own.
    EXPECT_TRUE(ErrorText().empty());

    // An unknown name is an error and must not pass for the last mission.
    EXPECT_EQ(MissionUtils::GetNextMission("cruise"), "OilStation");
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "unknown mission \"cruise\""));
}

// A counted mission costs 15. For Cruise with the first five unlocked, the seven from Mine to Bank
// are locked, and with Cruise itself that makes 8 x 15 = 120. An unknown target never ends the
// count and adds no cost of its own: 13 missions less the free first one and the unlocked Swamp
// leave 11 x 15 = 165.
TEST_F(MissionUtilsTest, APriceCountsTheTargetAndEveryLockedMissionBeforeItButTheFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> unlocked;
        const char* target;
        int price;
    };
    const Case cases[] = {
        {"the first mission alone", {}, "OilStation", 15},
        {"one locked mission between", {"OilStation"}, "Diner", 30},
        {"nothing unlocked: the first is never counted", {}, "Diner", 30},
        {"everything before unlocked", {"OilStation", "Swamp"}, "Diner", 15},
        {"an unlocked target still costs itself", {"Diner"}, "Diner", 30},
        {"the last one with a gap", {"OilStation", "Swamp", "Diner", "Cemetery", "Airport"}, "Cruise", 15 * 8},
        {"an unknown target: every locked one", {"Swamp"}, "Nowhere", 15 * 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so unlocks left from the previous case would lower this
        // price.
        Tools::DeleteAll();
        UnlockOnly(c.unlocked);
        EXPECT_EQ(MissionUtils::GetCoinsToMission(c.target), c.price);
    }
}

TEST_F(MissionUtilsTest, EitherFlagUnlocksAndNamesMatchExactly) {
    EXPECT_FALSE(MissionUtils::IsMissionUnlocked("Mine"));
    MissionUtils::BuyMission("Mine");
    EXPECT_TRUE(MissionUtils::IsMissionUnlocked("Mine")) << "bought only";
    EXPECT_TRUE(Tools::GetPrefGlobalBool("Mine_bought", false));
    MissionUtils::UnlockMission("Bank");
    EXPECT_TRUE(Tools::GetPrefGlobalBool("Bank_unlocked", false));
    EXPECT_TRUE(MissionUtils::IsMissionUnlocked("Bank"));
    EXPECT_FALSE(MissionUtils::IsMissionUnlocked("bank"));

    EXPECT_FALSE(MissionUtils::IsFinished("Bank"));
    // Finishing is stored under the mission's own name, not as a global flag like the two above.
    Tools::SetPrefBool("Bank", "SuccessProcessed", true);
    EXPECT_TRUE(MissionUtils::IsFinished("Bank"));
    EXPECT_FALSE(MissionUtils::IsFinished("OilStation")) << "the current mission is not the one asked";
}

TEST_F(MissionUtilsTest, UnlockingToATargetMarksEachMissionUpToItAndNoLater) {
    MissionUtils::UnlockMissionsToTarget("Airport");
    const auto missions = Tools::GetAllMissions();
    for (size_t i = 0; i < missions.size(); ++i) {
        // Airport stands at index 4, so 0 to 4 must carry both flags and 5 to 12 neither.
        const bool marked = i <= 4;
        EXPECT_EQ(Tools::GetPrefGlobalBool(missions[i] + "_unlocked", false), marked) << missions[i];
        EXPECT_EQ(Tools::GetPrefGlobalBool(missions[i] + "_bought", false), marked) << missions[i];
    }
    // After the restart the flag has to come from the saved store. The key is set again before the
    // first read, and a failure there stops the test.
    RestartWorld();
    ASSERT_TRUE(Zeph::Prefs::SetStoreKey(kStoreKey));
    EXPECT_TRUE(MissionUtils::IsMissionUnlocked("Airport")) << "on disk at once";
}

}  // namespace
