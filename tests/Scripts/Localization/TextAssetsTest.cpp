/*
 * Loads the real English text table and the shared voice script through the game's own lookups and
 * checks them for gaps. The fixture sets up the base store and then copies both assets into it.
 * One test looks up item names and interface keys and then reads the error log; the other parses
 * the voice script and walks the shared shouts line by line.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "Engine/EngineLog.h"
#include "Scripts/Constants/Items/Airport.h"
#include "Scripts/Constants/Items/AmusementPark.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Items/Diner.h"
#include "Scripts/Constants/Items/Mansion.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Items/OilStation.h"
#include "Scripts/Constants/Items/Rocketry.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Items/Swamp.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Utils/TapClickText.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

// The game's own English texts, as the game reads them.
class TextAssetsTest : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        CopyRepoAsset("en/generic_values");
        CopyRepoAsset("en/common_dialogs_voices");
    }
};

TEST_F(TextAssetsTest, TheEnglishTableLoadsWholeAndNamesEveryItemAndEveryTextTheCodeAsksFor) {
    // Spans let lists of different lengths sit in one array. A further item list is checked once
    // it is added here.
    const std::span<const char* const> itemLists[] = {
        Common::All, OilStation::All, Swamp::All, Diner::All, Cemetery::All, Airport::All, Mine::All,
        NationalPark::All, Mansion::All, SkyTower::All, AmusementPark::All, Rocketry::All, Bank::All, Cruise::All,
    };
    for (auto ids : itemLists)
        for (const char* id : ids) {
            // Both checks are needed: a key that is present with an empty text passes the first
            // and fails the second.
            EXPECT_TRUE(Tools::ContainsString(id)) << id;
            EXPECT_FALSE(Tools::GetString(id).empty()) << id;
        }
    for (const char* key : {"Loading", "Ok", "yes", "no", "store", "use_in", "use_in_other", "use", "view",
                            "view_alone", "use_alone", "PurchaseSuccessTitle", "PurchaseSuccessAdsBody",
                            "PurchaseFailedTitle", "PurchaseFailedBody", "click_for_more", "pre_register",
                            TapClickText::kKey})
        EXPECT_TRUE(Tools::ContainsString(key)) << key;
    // The patterns take the places their callers fill.
    EXPECT_EQ(Tools::GetString("use_in_other", {"Rope", "Door"}), "Use Rope on Door");
    EXPECT_EQ(Tools::GetString("use_in", {"Rope"}), "Use Rope on...");
    EXPECT_TRUE(LocalizationManager::GetInstance().GetIsReady());
    // These two come last so that they also cover the lookups above: an error or a miss logged by
    // one of them fails here.
    EXPECT_EQ(ErrorText(), "");
    EXPECT_EQ(world().log().missCount(), 0);
}

TEST_F(TextAssetsTest, TheCommonVoiceFileVoicesEveryLineOfTheSharedShouts) {
    const std::optional<std::string> text = LocalizationManager::GetJsonString("en/common_dialogs_voices.json");
    // Stops the test before the dereference below, which is undefined on an empty optional.
    ASSERT_TRUE(text.has_value());
    const Script common = LocalizationManager::ParseAllDialogs(*text, "en/common_dialogs_voices.json");
    for (const std::string& key : LocalizationManager::commonStrings) {
        auto shout = LocalizationManager::GetShout(common, key);
        ASSERT_NE(shout, nullptr) << key;
        ASSERT_FALSE(shout->lines.empty()) << key;
        for (const auto& line : shout->lines) {
            EXPECT_FALSE(line->voices.empty()) << key;
            // Formatting without arguments must give the text back unchanged. A line without a
            // value fails too, since the empty string from value_or does not equal an empty
            // optional.
            EXPECT_EQ(LocalizationManager::Format(line->value.value_or(""), {}), line->value) << "no stray braces";
        }
    }
}

}  // namespace
