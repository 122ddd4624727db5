/*
 * Tests how the GameController picks the open objective, what the hint pager shows for it and how
 * a deeper level is paid for. A request through Ask either opens the pager, closes one that is
 * already open, or opens a buy window when the level has not been obtained. The buy window leads
 * to coins, a rewarded advertisement or the shop, and its result arrives frames later, so tests
 * step after each click. State lives in preferences (recorded objectives, hint depth, levels seen,
 * coins) and in static flags such as General::ShowingModal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Canvas.h"
#include "Engine/GameObject.h"
#include "Scripts/Help/Help.h"
#include "Scripts/Help/Pager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/UI/ShopModal.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Scripts/Help/HintsFixture.h"

namespace {

using Engine::AdEventType;
using Engine::GameObject;
using HintsTest::kRewarded;

class GameControllerHintsTest : public HintsTest::HintsFixture {
protected:
    // Level 1 of the Swamp's first objective bought and shown, the pager closed again.
    void BuyFirstLevelWithACoin() {
        Ask();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(BuyWindow(), nullptr);
        BuyWindow()->OnClickPositive();
        // The click only begins the purchase; the pager is up two frames later. It is still open
        // on return, and callers go on from it with OnClickMoreHints.
        Step(2);
    }
    void ClosePager() {
        ASSERT_NE(OpenPager(), nullptr);
        OpenPager()->Close();
        Step();
    }
    bool AdvertisementAsked() const {
        // rfind with position 0 is a prefix test, so the name that follows the placement in the
        // call does not matter.
        for (const std::string& c : ads->calls)
            if (c.rfind("Show " + kRewarded, 0) == 0) return true;
        return false;
    }
};

// ---- the open objective ----

TEST_F(GameControllerHintsTest, TheOpenObjectiveIsTheFirstKeyNotRecordedWhateverTheOrder) {
    struct Case {
        const char* why;
        std::vector<std::string> recorded;
        float weight;
        std::optional<std::string> open;
    };
    // The list order of these keys decides which objective is open, not the order of recording.
    // With the first, second and fourth recorded, the third, picked_item_WheelbarrowBody, is the
    // first gap.
    const std::vector<std::string>& swamp = Help::SwampHelp.Values();
    const Case cases[] = {
        {"nothing recorded", {}, 1.0f, "picked_item_Mop"},
        {"a later key first", {"DeadBodyThrown", "ClothesBurnt"}, 1.0f, "picked_item_Mop"},
        {"the first two, the fourth", {"picked_item_Mop", "picked_item_Wheelbarrow", "BloodCleaned"}, 1.0f,
         "picked_item_WheelbarrowBody"},
        {"a weight of 0 still counts", {"picked_item_Mop"}, 0.0f, "picked_item_Wheelbarrow"},
        {"every key", swamp, 1.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        // Wipes the previous row's records, which would otherwise count for this one.
        Tools::DeleteAllMissionPrefs("Swamp");
        for (const std::string& key : c.recorded) Record(key, c.weight);
        EXPECT_EQ(controller->GetPrefHelp(), c.open) << c.why;
    }
}

TEST_F(GameControllerHintsTest, MissionNamesMapExactlyAndLevelsCountFromOneUntilTheFirstGap) {
    EXPECT_EQ(&Tools::GetHelpValues("Cemetery"), &Help::CementeryHelp.Values());
    // The lookup knows only the spelling "Cemetery", although the list itself is named
    // CementeryHelp. Another spelling gives an empty list, and with no keys there is no open
    // objective.
    EXPECT_TRUE(Tools::GetHelpValues("Cementery").empty());
    Tools::SetPrefGlobalString("CurrentMission", "Cementery");
    EXPECT_EQ(controller->GetPrefHelp(), std::nullopt);

    Tools::SetPrefGlobalString("CurrentMission", "Swamp");
    // The depth is the number of consecutive level texts starting at level 1: three for the Mop,
    // one for the Wheelbarrow. If level 1 has no text the count stops at 0.
    EXPECT_EQ(controller->GetPrefsDepth("picked_item_Mop"), 3);
    EXPECT_EQ(controller->GetPrefsDepth("picked_item_Wheelbarrow"), 1);
    EXPECT_EQ(controller->GetPrefsDepth("BloodCleaned"), 0) << "no level 1 text";
    // The mission part of the key is lowercased, while the objective keeps its case.
    EXPECT_EQ(GameController::HintLevelKey("NationalPark", "picked_item_Map", 2), "help_nationalpark_picked_item_Map_2");
}

// ---- the pager's content ----

TEST_F(GameControllerHintsTest, AtDepthThreeTheBodyHasThreeLinesTheLastBoldAndNoMoreHints) {
    // Depth 3 together with the seen mark of level 3 makes the request free, so the pager opens
    // without a buy window.
    Tools::SetPrefInt("hint_depth", 3);
    Tools::SetPrefBool("help_swamp_picked_item_Mop_3", true);
    Ask();
    // The body joins levels 1 to the depth, each ending in a newline, with only the newest in
    // bold.
    EXPECT_EQ(PagerText(), "MOP ONE\nMOP TWO\n<B>MOP THREE</B>\n");
    EXPECT_FALSE(MoreHintsEnabled()) << "no fourth level";
    EXPECT_TRUE(Pager::showing);
    EXPECT_TRUE(General::ShowingModal);
    EXPECT_TRUE(Tools::GetPrefGlobalBool("PagerUsed", false));
    EXPECT_EQ(HintMisses(), "");
}

TEST_F(GameControllerHintsTest, ARequestWhileThePagerIsOpenClosesItAndOpensNothing) {
    // The seen mark lets the first request open the pager directly instead of a buy window.
    Tools::SetPrefBool("help_swamp_picked_item_Mop_1", true);
    Ask();
    EXPECT_EQ(PagerText(), "<B>MOP ONE</B>\n");
    EXPECT_TRUE(MoreHintsEnabled());
    Ask();
    // The closing pager is gone after a frame, so the checks come after the step.
    Step();
    EXPECT_EQ(OpenPager(), nullptr);
    EXPECT_FALSE(Pager::showing);
    EXPECT_FALSE(General::ShowingModal);
}

TEST_F(GameControllerHintsTest, TheClosingTextsFollowTheWinTheExtrasAndTheOpenObjective) {
    struct Case {
        const char* why;
        bool won;
        float extras;  // of the Swamp's 2
        bool allRecorded;
        const char* text;
        bool moreHints;
    };
    // The win is looked at first, then the extras, then the objectives. With 2 of 2 extras a won
    // mission is done even though objectives are open; with 1 of 2 the text depends on whether an
    // objective is left.
    const Case cases[] = {
        {"won, every extra", true, 2.0f, false, "ALL DONE", false},
        {"won, extras short, every objective", true, 1.0f, true, "PUT THINGS BACK", false},
        {"won, extras short, an objective open", true, 1.0f, false, "<B>MOP ONE</B>\n", true},
        {"not won, every objective", false, 2.0f, true, "NOTHING LEFT", false},
    };
    for (const Case& c : cases) {
        Tools::DeleteAllMissionPrefs("Swamp");
        Tools::SetPrefBool("Success", c.won);
        // Added after the wipe, so the row's amount is the whole total.
        Tools::AddProgressExtraPref("returned_item_Mop", c.extras);
        if (c.allRecorded)
            for (const std::string& key : Help::SwampHelp.Values()) Record(key);
        // Needed by the row with an open objective, which would otherwise get a buy window instead
        // of the pager.
        Tools::SetPrefBool("help_swamp_picked_item_Mop_1", true);
        Ask();
        EXPECT_EQ(PagerText(), c.text) << c.why;
        EXPECT_EQ(MoreHintsEnabled(), c.moreHints) << c.why;
        // Without this the next row's request would only close the pager left open by this one.
        ClosePager();
    }
    EXPECT_EQ(HintMisses(), "");
}

TEST_F(GameControllerHintsTest, AnUnseenDeeperLevelShowsTheLevelBelowForFree) {
    // The depth says 2, but level 2 has no seen mark. The pager falls back to level 1, and neither
    // a window nor a coin is involved.
    Tools::SetPrefInt("hint_depth", 2);
    Ask();
    EXPECT_EQ(BuyWindow(), nullptr);
    EXPECT_EQ(PagerText(), "<B>MOP ONE</B>\n");
    EXPECT_EQ(Tools::GetCoins(), 10);
}

TEST_F(GameControllerHintsTest, OilStationGivesTheFirstLevelOfAFreshObjectiveFree) {
    Tools::SetPrefGlobalString("CurrentMission", "OilStation");
    Ask();
    EXPECT_EQ(BuyWindow(), nullptr);
    EXPECT_EQ(PagerText(), "<B>BODY ONE</B>\n");
    // The free level is marked as seen just like a bought one, under the lowercased mission name.
    EXPECT_TRUE(Tools::GetPrefBool("help_oilstation_picked_item_DeadBody_1"));
    EXPECT_EQ(Tools::GetCoins(), 10);

    // Deeper levels are bought as elsewhere.
    OpenPager()->OnClickMoreHints();
    Step();
    ASSERT_NE(BuyWindow(), nullptr);
    BuyWindow()->OnClickPositive();
    Step(2);
    EXPECT_EQ(PagerText(), "BODY ONE\n<B>BODY TWO</B>\n");
    // Only the second level was paid for: 10 - 1 = 9.
    EXPECT_EQ(Tools::GetCoins(), 9);
}

TEST_F(GameControllerHintsTest, TheTutorialMessageShowsOnlyInTheTutorialAndRunsItsActionOnTheClick) {
    int runs = 0;
    controller->ShowTutorialPager("tutorial_hello", [&runs] { ++runs; });
    EXPECT_EQ(OpenPager(), nullptr) << "not the tutorial";

    Tools::SetPrefGlobalString("CurrentMission", "OilStation");
    // LoadScene needs a scene to load; an empty one is enough, since only its name matters here
    // together with the current mission.
    WriteScene("OilStationPlatform", R"({"scene": "OilStationPlatform", "objects": []})");
    Engine::SceneManager::LoadScene("OilStationPlatform");
    Step();
    controller->ShowTutorialPager("tutorial_hello", [&runs] { ++runs; });
    EXPECT_EQ(PagerText(), "HELLO THERE");
    EXPECT_FALSE(MoreHintsEnabled());
    OpenPager()->Click();
    // The second click hits a pager that is already closing, so the action must not run again.
    OpenPager()->Click();  // already closing
    Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(OpenPager(), nullptr);

    // The hint button and the H key are silent in the tutorial.
    hud->ClickShowPager();
    Release(Engine::KeyCode::H);
    EXPECT_EQ(OpenPager(), nullptr);
}

// ---- the purchase ----

TEST_F(GameControllerHintsTest, OneCoinBuysTheFirstLevelAndTheModalNamesBalanceAndPrice) {
    // The smallest balance that can pay: the price is 1, so the purchase leaves 1 - 1 = 0.
    SetCoins(1);
    Ask();
    GenericUIModal* window = BuyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title->text, "Hint");
    EXPECT_EQ(window->body->text, "Coins 1, price 1");
    EXPECT_EQ(window->butPositiveText->text, "YES");
    EXPECT_EQ(window->butNegativeText->text, "NO");
    EXPECT_EQ(window->gameObject()->GetComponent<Engine::Canvas>()->sortingOrder, 15);
    EXPECT_EQ(OpenPager(), nullptr) << "nothing shows before the purchase";

    window->OnClickPositive();
    Step(2);
    EXPECT_EQ(Tools::GetCoins(), 0);
    EXPECT_EQ(PagerText(), "<B>MOP ONE</B>\n");
    EXPECT_TRUE(General::ShowingModal) << "the closed window leaves the pager's flag";
    EXPECT_EQ(Depth(), 1);

    // Bought once: the next requests are free.
    ClosePager();
    // The pager was closed first because a request with it open would only close it. No window
    // appears now, and the balance stays at 0.
    Ask();
    EXPECT_EQ(PagerText(), "<B>MOP ONE</B>\n");
    EXPECT_EQ(Tools::GetCoins(), 0);
}

TEST_F(GameControllerHintsTest, ADeeperLevelRaisesTheDepthByOneAndANewObjectiveStartsAlone) {
    BuyFirstLevelWithACoin();
    OpenPager()->OnClickMoreHints();
    // moreAds marks the pending purchase as one for a deeper level; it is cleared again once the
    // purchase ends.
    EXPECT_TRUE(controller->moreAds);
    EXPECT_EQ(OpenPager(), nullptr) << "the asking pager is out of the way at once";
    Step();
    BuyWindow()->OnClickPositive();
    Step(2);
    EXPECT_EQ(Depth(), 2);
    // Two purchases at 1 coin each: 10 - 2 = 8.
    EXPECT_EQ(Tools::GetCoins(), 8);
    EXPECT_FALSE(controller->moreAds);
    EXPECT_EQ(PagerText(), "MOP ONE\n<B>MOP TWO</B>\n");
    ClosePager();

    // Recording the Mop makes the Wheelbarrow the open objective and takes the depth from 2 back
    // to 1. The new objective therefore starts with its own first level, which must be bought.
    Record("picked_item_Mop");
    EXPECT_EQ(Depth(), 1);
    Ask();
    BuyWindow()->OnClickPositive();
    Step(2);
    EXPECT_EQ(PagerText(), "<B>BARROW ONE</B>\n");
    // The Wheelbarrow has a single level, so there is nothing deeper to offer.
    EXPECT_FALSE(MoreHintsEnabled());
}

TEST_F(GameControllerHintsTest, NoOnADeeperPurchaseLeavesEverythingAsItWas) {
    BuyFirstLevelWithACoin();
    OpenPager()->OnClickMoreHints();
    Step();
    BuyWindow()->OnClickNegative();
    Step(2);
    EXPECT_FALSE(controller->moreAds);
    EXPECT_EQ(Depth(), 1);
    // The 9 coins reflect the first level alone; the refused one cost nothing.
    EXPECT_EQ(Tools::GetCoins(), 9);
    EXPECT_EQ(OpenPager(), nullptr);
    EXPECT_FALSE(General::ShowingModal);
}

TEST_F(GameControllerHintsTest, WithoutCoinsAWatchedAdvertisementBuysExactlyOneDeeperLevel) {
    BuyFirstLevelWithACoin();
    // Emptied after the first level was bought, so the deeper one can only be paid for by the
    // advertisement.
    SetCoins(0);
    ads->ready.insert(kRewarded);
    OpenPager()->OnClickMoreHints();
    Step();
    GenericUIModal* window = BuyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->body->text, "No coins");
    EXPECT_EQ(window->butNegativeText->text, "SHOP");
    window->OnClickPositive();
    EXPECT_TRUE(AdvertisementAsked());
    ads->Raise(AdEventType::RewardEarned);
    ads->Raise(AdEventType::Dismissed);
    Step(2);  // the answer arrives, the frame waited
    EXPECT_EQ(OpenPager(), nullptr) << "half a second passes first";
    // Runs 0.6 s to get past the half second wait with some margin.
    RunSeconds(0.6f);
    EXPECT_EQ(Depth(), 2);
    // The advertisement is the whole payment, so the balance is not pushed below 0.
    EXPECT_EQ(Tools::GetCoins(), 0);
    EXPECT_FALSE(controller->moreAds);
    EXPECT_EQ(PagerText(), "MOP ONE\n<B>MOP TWO</B>\n");
}

TEST_F(GameControllerHintsTest, AFailedAdvertisementShowsTheFailureAndChangesNothing) {
    SetCoins(0);
    ads->ready.insert(kRewarded);
    controller->moreAds = true;  // left over from a window closed with the back key
    Ask();
    BuyWindow()->OnClickPositive();
    // Dismissed without RewardEarned counts as not watched, so the reward callback gets false.
    ads->Raise(AdEventType::Dismissed);  // not watched to the end
    Step(2);
    RunSeconds(0.6f);
    GenericUIModal* result = Window("GenericUIModal");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->title->text, "Failed");
    EXPECT_EQ(result->body->text, "Not watched");
    EXPECT_EQ(result->butPositiveText->text, "OK");
    EXPECT_FALSE(result->buttonNeg->gameObject()->activeSelf());
    EXPECT_EQ(OpenPager(), nullptr);
    EXPECT_EQ(Depth(), 1);
    EXPECT_FALSE(controller->moreAds);
    // The level stays unmarked, so it still has to be obtained later.
    EXPECT_FALSE(Tools::GetPrefBool("help_swamp_picked_item_Mop_1"));
}

TEST_F(GameControllerHintsTest, WithoutCoinsTheShopButtonEndsThePurchaseAndOpensTheShop) {
    SetCoins(0);
    Ask();
    // With no coins the negative button is the SHOP button, so this click leads to the shop rather
    // than just refusing.
    BuyWindow()->OnClickNegative();
    Step(2);
    EXPECT_FALSE(controller->moreAds);
    EXPECT_NE(GameObject::FindGlobal("ShopModal"), nullptr);
    EXPECT_TRUE(General::ShowingModal) << "the closed window leaves the shop's flag";
    EXPECT_FALSE(AdvertisementAsked());
    EXPECT_EQ(OpenPager(), nullptr);
}

TEST_F(GameControllerHintsTest, AWindowInTheWayAfterTheCoinPurchaseSpendsNothing) {
    Ask();
    BuyWindow()->OnClickPositive();
    GameObject::Create("PauseModal");  // up before the purchase completes
    Step(2);
    EXPECT_EQ(OpenPager(), nullptr);
    // Coins are taken only when the pager can really open. The blocked purchase leaves all 10, and
    // the level remains unbought.
    EXPECT_EQ(Tools::GetCoins(), 10);
    EXPECT_EQ(Depth(), 1);
    EXPECT_FALSE(controller->moreAds);

    // Destruction takes effect with the frame, hence the step before asking again.
    Engine::Destroy(GameObject::FindGlobal("PauseModal"));
    Step();
    Ask();
    EXPECT_NE(BuyWindow(), nullptr) << "the level is still to be bought";
}

TEST_F(GameControllerHintsTest, AWindowInTheWayAfterAWatchedAdvertisementKeepsTheLevelForTheNextRequest) {
    BuyFirstLevelWithACoin();
    SetCoins(0);
    ads->ready.insert(kRewarded);
    OpenPager()->OnClickMoreHints();
    Step();
    BuyWindow()->OnClickPositive();
    ads->Raise(AdEventType::RewardEarned);
    ads->Raise(AdEventType::Dismissed);
    // Placed after the events are raised but before a frame handles them, so the window is already
    // up when the reward arrives.
    GameObject::Create("ConfigurationModal");
    Step(2);
    RunSeconds(0.6f);
    EXPECT_EQ(OpenPager(), nullptr);
    // Unlike a coin purchase, a watched advertisement cannot be given back, so the depth goes up
    // even though no pager opens. The next request then shows level 2 without a buy window.
    EXPECT_EQ(Depth(), 2);

    Engine::Destroy(GameObject::FindGlobal("ConfigurationModal"));
    Step();
    Ask();
    EXPECT_EQ(BuyWindow(), nullptr);
    EXPECT_EQ(PagerText(), "MOP ONE\n<B>MOP TWO</B>\n");
}

TEST_F(GameControllerHintsTest, TheHintButtonAsksUnlessAFadeOrACutSceneHoldsTheGame) {
    Tools::SetPrefBool("help_swamp_picked_item_Mop_1", true);
    // These flags are static and outlive the test's objects, so each is reset by hand right after
    // its click.
    HUD::FadingScene = true;
    hud->ClickShowPager();
    HUD::FadingScene = false;
    General::ActionsInactive = true;
    hud->ClickShowPager();
    General::ActionsInactive = false;
    // A click that was wrongly accepted would have its pager up by now.
    Step();
    EXPECT_EQ(OpenPager(), nullptr);
    hud->ClickShowPager();
    Step();
    EXPECT_EQ(PagerText(), "<B>MOP ONE</B>\n");
}

TEST_F(GameControllerHintsTest, OneBuyWindowAtATime) {
    Ask();
    Ask();
    int windows = 0;
    // Counts the scene's roots by name, because a lookup by name returns one object and could not
    // reveal a second window.
    for (const auto& root : Engine::SceneManager::GetActiveScene().roots())
        if (root->name() == GameController::HintsModalName) ++windows;
    EXPECT_EQ(windows, 1);
}

}  // namespace
