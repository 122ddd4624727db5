/*
 * Holds the hint lists in code against the English text table that the game reads. The fixture
 * copies the real table into the test's store, and the test walks from mission to key to level
 * through the lookups of Tools and GameController. A key added to a list without its text, or a
 * gap in its levels, fails here.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Scripts/Help/Help.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

// The game's own English table, as the hints read it.
class HintTextsTest : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        CopyRepoAsset("en/generic_values");
    }
};

TEST_F(HintTextsTest, EveryKeyOfEveryListHasAFirstLevelAndTheLevelsRunWithoutGaps) {
    const std::pair<const char*, const Help*> missions[] = {
        {"OilStation", &Help::OilStationHelp}, {"Swamp", &Help::SwampHelp},
        {"Diner", &Help::DinerHelp},           {"Cemetery", &Help::CementeryHelp},
        {"Airport", &Help::AirportHelp},       {"Mine", &Help::MineHelp},
        {"NationalPark", &Help::NationalParkHelp}, {"Mansion", &Help::MansionHelp},
        {"SkyTower", &Help::SkyTowerHelp},     {"AmusementPark", &Help::AmusementParkHelp},
        {"Rocketry", &Help::RocketryHelp},     {"Bank", &Help::BankHelp},
        {"Cruise", &Help::CruiseHelp},
    };
    for (const auto& [mission, help] : missions) {
        // The addresses are compared, so the lookup by name has to return the very list the Help
        // object holds; an equal copy would fail.
        EXPECT_EQ(&Tools::GetHelpValues(mission), &help->Values()) << mission;
        for (const std::string& key : help->Values()) {
            // The mission needs a capture of its own because C++17 lambdas cannot capture a
            // structured binding; key is an ordinary variable.
            auto has = [&, m = mission](int level) { return Tools::ContainsString(GameController::HintLevelKey(m, key, level)); };
            // With levels 1 and 2 present the count ends at 2. Level 3 is then known to be absent,
            // so the check for gaps starts at 4.
            int levels = 0;
            while (has(levels + 1)) ++levels;
            EXPECT_GE(levels, 1) << mission << " " << key;
            // Levels are counted up to the first gap: one after a gap would never show.
            for (int level = levels + 2; level <= 6; ++level) EXPECT_FALSE(has(level)) << mission << " " << key << " " << level;
        }
    }
    for (const char* key : {"help_empty", "help_put_back", "help_empty_1", "buy_hint_title", "buy_hint_no_coins",
                            "more_hints", "PurchaseFailedTitle", "PurchaseFailedBody", "Ok", "yes", "no", "store"})
        EXPECT_TRUE(Tools::ContainsString(key)) << key;
    EXPECT_EQ(Tools::GetString("buy_hint", {"3", "1"}), "You have 3 coins. A hint costs 1 coin. Buy it?");
    EXPECT_EQ(ErrorText(), "");
}

}  // namespace
