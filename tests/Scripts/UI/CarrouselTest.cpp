/*
 * Drives the mission carousel through its real scene and checks tapes, dots, titles, progress bar
 * and purchases. The tests write preferences first and open the scene afterwards, because the
 * manager takes its position and the missions' state from them. They then call the manager or
 * press modal buttons, let time run so that turns and scene changes finish, and read the result
 * from the skeleton, the texts and the stored preferences. Positions count from 0 while tape names
 * count from 1, so index 2 is VHS-3.
 */
#include <gtest/gtest.h>

#include "Engine/Image.h"
#include "Engine/Services/Services.h"
#include "Engine/SkeletonAnimation.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/UI/CarrouselManager.h"
#include "Scripts/Utils/MissionUtils.h"
#include "Scripts/Utils/ToUpperCase.h"
#include "tests/Scripts/UI/FrontEndFixture.h"

namespace {

// Looks the carousel's objects up by name on each call, so the helpers still work after the scene
// has been loaded again.
class CarrouselTest : public FrontEndTest::FrontEndFixture {
protected:
    CarrouselManager* Open() {
        Enter("Carrousel");
        return Engine::GameObject::FindGlobal("CarrouselManager")->GetComponent<CarrouselManager>();
    }
    static Engine::SkeletonAnimation* Skeleton() {
        return Engine::GameObject::FindGlobal("Carrousel")->GetComponent<Engine::SkeletonAnimation>();
    }
    static float Fill() {
        return Engine::GameObject::FindGlobal("BarProgress/Fill")->GetComponent<Engine::Image>()->fillAmount;
    }
};

TEST_F(CarrouselTest, EveryIntegerMapsOntoATape) {
    // With 13 tapes, -14 must become 12 (-14 + 26) and 27 must become 1 (27 - 26). The % operator
    // alone would give -1 for -14, so negative values need a correction.
    const std::pair<int, int> cases[] = {{0, 0}, {5, 5}, {12, 12}, {13, 0}, {-1, 12}, {-14, 12}, {27, 1}, {-13, 0}};
    for (auto [v, want] : cases) EXPECT_EQ(CarrouselManager::GetIndex(v), want) << v;
}

TEST_F(CarrouselTest, TapesShowTheirPadlockWhileLockedAndTheMiddleDotIsPink) {
    MissionUtils::UnlockMission("OilStation");
    MissionUtils::BuyMission("Swamp");
    // Index 1 puts Swamp in the middle, with OilStation (index 0) to its left and the locked Diner
    // (index 2) to its right.
    Tools::SetPrefGlobalInt("CurrentCarrouselIndex", 1);
    CarrouselManager* carrousel = Open();
    EXPECT_EQ(carrousel->index, 1);
    auto* skeleton = Skeleton();
    EXPECT_EQ(skeleton->GetAttachment("VHS-Left"), "VHS-1");
    EXPECT_EQ(skeleton->GetAttachment("VHS-Mid"), "VHS-2") << "bought counts as unlocked";
    EXPECT_EQ(skeleton->GetAttachment("VHS-Right"), "VHS-3_lock");
    for (int i = 0; i < CarrouselManager::kTapes; ++i) {
        auto* dot = Engine::GameObject::FindGlobal("Dot" + std::to_string(i))->GetComponent<Engine::Image>();
        EXPECT_EQ(dot->color, i == 1 ? CarrouselManager::pink : CarrouselManager::semiTransp) << i;
    }
    EXPECT_EQ(TextOf("Title"), TextOf("TitleShadow"));
}

TEST_F(CarrouselTest, TurningSetsTheOldMiddleFirstAndStoresThePositionAtOnce) {
    MissionUtils::UnlockMission("OilStation");
    CarrouselManager* carrousel = Open();
    carrousel->MoveBackwards();
    // One step back from 0 wraps round to the last tape, 12.
    EXPECT_EQ(carrousel->index, 12);
    EXPECT_EQ(Tools::GetPrefGlobalInt("CurrentCarrouselIndex", -1), 12);
    EXPECT_EQ(Skeleton()->GetAttachment("VHS-Mid"), "VHS-1") << "the tape that turns away";
    // VHS-12 is index 11, the neighbour beyond the new middle, which comes into view with this
    // turn.
    EXPECT_EQ(Skeleton()->GetAttachment("VHS-Back"), "VHS-12_lock");
    EXPECT_EQ(Skeleton()->GetCurrent(0)->animationName(), "backward");
    // The title already belongs to the new middle, Cruise, although the skeleton still shows the
    // old tape there.
    EXPECT_EQ(TextOf("Title"), ToUpperCase::Upper(Tools::GetString("CruiseMissionTitle")));
    Step(40);
    // No step lies between the two calls, yet both must count: 12 to 0, then 0 to 1.
    carrousel->MoveForward();
    carrousel->MoveForward();
    EXPECT_EQ(carrousel->index, 1);
    EXPECT_EQ(Tools::GetPrefGlobalInt("CurrentCarrouselIndex", -1), 1);
}

TEST_F(CarrouselTest, TheBarShowsTheMiddleMissionsOwnProgressEvenBetweenLockedNeighbours) {
    // Bank bought alone: both its neighbours (Rocketry, Cruise) are locked.
    MissionUtils::BuyMission("Bank");
    MissionUtils::UnlockMission("OilStation");
    // AddProgressPref works on the current mission, so that has to be set first. Half of
    // OilStation's total gives the 0.5 expected below.
    Tools::SetPrefGlobalString("CurrentMission", "OilStation");
    Tools::AddProgressPref("Step", 0.5f * Tools::GetTotalMissionPrefs("OilStation"));
    CarrouselManager* carrousel = Open();
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    // No index was stored, so the carousel starts at 0; two turns back lead over 12 to 11, which
    // is Bank.
    carrousel->MoveBackwards();
    RunSeconds(1.0f);  // the turn's icon events
    carrousel->MoveBackwards();
    RunSeconds(1.0f);
    EXPECT_EQ(carrousel->index, 11);
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "Bank's own progress, not OilStation's";
    Tools::SetPrefBool("Bank", "SuccessProcessed", true);
    // Turning away to 10 and back to 11 makes the bar read Bank's state again after the preference
    // was changed directly.
    carrousel->MoveBackwards();
    RunSeconds(1.0f);
    carrousel->MoveForward();
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f) << "a finished mission fills the bar";
}

TEST_F(CarrouselTest, ALockedTapeShowsItsCoinIconAndDoesNotOpen) {
    MissionUtils::UnlockMission("OilStation");
    Tools::SetPrefGlobalInt("CurrentCarrouselIndex", 3);
    CarrouselManager* carrousel = Open();
    EXPECT_EQ(Skeleton()->GetCurrent(1)->animationName(), "Icons/coins-static");
    carrousel->SelectMission();
    carrousel->SelectMission();  // ignored while the first is under way
    RunSeconds(1.0f);
    EXPECT_EQ(SceneName(), "Carrousel");
    // The flag that blocks a second click must drop again, or the carousel would stay deaf to
    // later clicks.
    EXPECT_FALSE(carrousel->clicking);
}

TEST_F(CarrouselTest, BuyingDinerBuysTheLockedSwampBeforeItAndTakesTheCoinsOfBoth) {
    MissionUtils::UnlockMission("OilStation");
    // A new game starts with 10 coins, so this makes 40; the 30 for Swamp and Diner together leave
    // the 10 checked below.
    Tools::UpdateCoins(30);  // 40
    Tools::SetPrefGlobalInt("CurrentCarrouselIndex", 2);
    Open()->SelectMission();
    RunSeconds(0.5f);
    ASSERT_TRUE(Active("GenericUIModal"));
    EXPECT_NE(TextOf("GenericUIModal/Panel/Content/Body").find("for 30 coins"), std::string::npos)
        << TextOf("GenericUIModal/Panel/Content/Body");
    Press("GenericUIModal/Panel/Content/ButtonPositive");
    Step(2);
    EXPECT_EQ(Tools::GetCoins(), 10);
    // OilStation was merely unlocked beforehand, yet it must read as bought too.
    for (const char* m : {"OilStation", "Swamp", "Diner"}) {
        EXPECT_TRUE(Tools::GetPrefGlobalBool(std::string(m) + "_unlocked", false)) << m;
        EXPECT_TRUE(Tools::GetPrefGlobalBool(std::string(m) + "_bought", false)) << m;
    }
    EXPECT_FALSE(MissionUtils::IsMissionUnlocked("Cemetery"));
    EXPECT_EQ(TextOf("GenericUIModal/Panel/Content/Body"), Tools::GetString("new_missions_available"));
    Press("GenericUIModal/Panel/Content/ButtonNegative");  // cancel: the carousel again, its tape open
    RunSeconds(0.5f);
    EXPECT_EQ(SceneName(), "Carrousel");
    // The name without "_lock" shows that the tape is drawn as open after the purchase.
    EXPECT_EQ(Skeleton()->GetAttachment("VHS-Mid"), "VHS-3");
}

// Before its release Bank sells for 15 through the countdown, once: an unlocked Bank is not offered.
TEST_F(CarrouselTest, TheBankCountdownSellsBankOnceForFifteenCoins) {
    MissionUtils::UnlockMission("OilStation");
    // 10 coins at the start plus 5 is exactly the price, so the sale must leave 0.
    Tools::UpdateCoins(5);  // 15
    CarrouselManager* carrousel = Open();
    // The manager hands over its own defaults when it is created, so it has to exist before the
    // test's date is set, or it would replace that date. The far date keeps the countdown running.
    RemoteConfigManager::Instance();
    Engine::Services::RemoteConfig().SetDefaults({{"BankDate", std::string("2099-01-01 00:00:00")}});
    carrousel->ShowBankModal();
    Step(2);
    ASSERT_TRUE(Active("CountdownModal"));
    Press("CountdownModal/Panel/Content/ButtonPositive");
    Step(2);
    EXPECT_FALSE(Active("CountdownModal"));
    EXPECT_EQ(Tools::GetCoins(), 0);
    EXPECT_TRUE(Tools::GetPrefGlobalBool("Bank_bought", false));
    EXPECT_TRUE(Tools::GetPrefGlobalBool("BankEnabled", false));
    EXPECT_EQ(TextOf("GenericUIModal/Panel/Content/Body"), Tools::GetString("new_missions_available"));
    Press("GenericUIModal/Panel/Content/ButtonNegative");
    RunSeconds(0.5f);
    EXPECT_FALSE(Active("BankCountdown"));
    // The manager is looked up afresh, because leaving the modal can bring a newly loaded carousel
    // and leave the earlier pointer stale.
    auto* again = Engine::GameObject::FindGlobal("CarrouselManager")->GetComponent<CarrouselManager>();
    again->ShowBankModal();
    Step(2);
    // The balance is already 0, so the missing window is the telling sign that Bank is not offered
    // twice.
    EXPECT_FALSE(Active("CountdownModal"));
    EXPECT_EQ(Tools::GetCoins(), 0);
}

TEST_F(CarrouselTest, ChoosingMineTheFirstTimePlaysTheMiddleStory) {
    MissionUtils::UnlockMission("Mine");
    // Index 5 is Mine. The first choice leads to the story scene and stores that it was seen;
    // choosing the tape again from a reopened carousel goes on to the briefing.
    Tools::SetPrefGlobalInt("CurrentCarrouselIndex", 5);
    Open()->SelectMission();
    RunSeconds(0.5f);
    EXPECT_EQ(SceneName(), "Sequence2");
    EXPECT_TRUE(Tools::GetPrefGlobalBool("Sequence2Seen", false));
    EXPECT_EQ(General::SelectedMision, "Mine");
    Open()->SelectMission();
    RunSeconds(1.0f);
    EXPECT_EQ(SceneName(), "MissionBriefing");
}

}  // namespace
