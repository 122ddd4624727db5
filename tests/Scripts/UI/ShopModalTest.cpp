/*
 * Drives the shop window through a fake advertising service and a recorded analytics log, checking
 * the coin balance, the static Showing flags and the window that reports the outcome. A test
 * creates the shop, marks an advertisement as ready, calls GetFreeCoins and then raises the
 * service's events by hand. Nothing moves until Step or RunSeconds runs frames, so the order of
 * raising, stepping and checking is part of what is tested. The failure cases share one
 * parameterized body and differ in what happens before and after the request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/InputState.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/UI/ShopModal.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Scripts/UI/MenusFixture.h"

namespace {

using Engine::AdEventType;
constexpr const char* kRewarded = AdsManager::BRISVEL_REWARDED_ID_ANDROID;

class ShopModalTest : public MenusTest::MenusFixture {
protected:
    // Compares whole lines, so "ShopModal Status" alone would not match "ShopModal Status=Open".
    bool Logged(const std::string& line) const {
        return std::find(analytics->lines.begin(), analytics->lines.end(), line) != analytics->lines.end();
    }
    // Null means that no result window is up, which some tests expect; the others assert on it
    // before they read its texts.
    GenericUIModal* ResultWindow() {
        auto* object = Engine::GameObject::FindGlobal("GenericUIModal");
        return object ? object->GetComponent<GenericUIModal>() : nullptr;
    }
};

TEST_F(ShopModalTest, OpeningShowsTheBalanceAndRemovesAMessageWindow) {
    // The Ref tests false once its object is destroyed, so it can still be asked after the window
    // has gone, which a plain pointer could not.
    Engine::Ref<Engine::GameObject> message = GenericUIModal::Create()->gameObject();
    // Adds to the balance instead of setting it: the tests start with 10 coins, so 10 + 2 gives
    // the "12" expected below.
    Tools::UpdateCoins(2);
    ShopModal* shop = ShopModal::Create();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->gameObject()->name(), "ShopModal");
    EXPECT_EQ(shop->coins->text, "12");
    EXPECT_EQ(shop->totalRewardCoins->text, "1");
    EXPECT_TRUE(ShopModal::Showing);
    EXPECT_TRUE(General::ShowingModal);
    EXPECT_TRUE(Logged("ShopModal Status=Open"));
    // The message window goes only when a frame runs, while the shop's texts and flags are already
    // right straight after Create.
    Step();
    EXPECT_FALSE(message);
}

TEST_F(ShopModalTest, BackKeyClosesTheShopAndReportsIt) {
    Engine::Ref<Engine::GameObject> shop = ShopModal::Create()->gameObject();
    world().input().QueueKeyPress(Engine::KeyCode::Escape);
    // Two frames are needed: the key goes down in the first and is released in the second, and the
    // release is what closes the window.
    Step(2);
    EXPECT_FALSE(shop);
    EXPECT_FALSE(ShopModal::Showing);
    EXPECT_FALSE(General::ShowingModal);
    EXPECT_TRUE(Logged("ShopModal Status=Close"));
}

TEST_F(ShopModalTest, RewardArrivesOneFrameAndHalfASecondAfterTheAdvertisement) {
    ShopModal* shop = ShopModal::Create();
    Engine::Ref<Engine::GameObject> window = shop->gameObject();
    // Has to come before GetFreeCoins; without a ready advertisement the request ends in the
    // failure window, as the NotReady case shows.
    ads->ready.insert(kRewarded);
    shop->GetFreeCoins();
    EXPECT_TRUE(shop->showingRewarded);
    EXPECT_TRUE(AdsManager::Instance()->ShowingAd);
    EXPECT_TRUE(Logged("ShopModal FreeCoins=Start"));
    ads->Raise(AdEventType::RewardEarned);
    ads->Raise(AdEventType::Dismissed);
    Step();  // the outcome reaches the game
    Step();  // the frame waited
    EXPECT_EQ(Tools::GetCoins(), 10);
    EXPECT_TRUE(window) << "the shop stays open until the reward is processed";
    // The two waits bracket the half second: after 0.4 s the balance is still 10, after 0.6 s it
    // is 11.
    RunSeconds(0.4f);
    EXPECT_EQ(Tools::GetCoins(), 10);
    RunSeconds(0.2f);
    EXPECT_EQ(Tools::GetCoins(), 11);
    EXPECT_TRUE(Logged("ShopModal FreeCoins=Success"));
    EXPECT_TRUE(Logged("ShopModal Status=Close"));
    GenericUIModal* result = ResultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->title->text, Tools::GetString("PurchaseSuccessTitle"));
    EXPECT_FALSE(ShopModal::Showing);
    EXPECT_TRUE(General::ShowingModal) << "the result window is up: the shop's close leaves it its flag";
    // The closed shop's object lasts until this frame, although its Showing flag has already been
    // cleared.
    Step();
    EXPECT_FALSE(window);

    // "Ok" reopens the shop with the new balance.
    result->buttonPos->Press();
    Step();
    auto* reopened = Engine::GameObject::FindGlobal("ShopModal");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetComponent<ShopModal>()->coins->text, "11");
    EXPECT_EQ(ResultWindow(), nullptr);
}

// One way for a request to end without a reward. Both callbacks are called in every case, so a
// case with nothing to do passes kNothing, not an empty function, which would throw when called.
struct FailureCase {
    const char* name;
    std::function<void(TestSupport::FakeAdvertising&)> before;  // before the request
    std::function<void(TestSupport::FakeAdvertising&)> after;   // after it
    bool shown = false;  // an advertisement was on screen: the return to the foreground clears ShowingAd
};

// Takes the helpers and fixture of ShopModalTest and adds the parameter, so that only the TEST_P
// body below runs once for each case.
class ShopModalFailureTest : public ShopModalTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ShopModalFailureTest, AnUnrewardedAdvertisementGrantsNothingAndShowsTheFailureWindow) {
    ShopModal* shop = ShopModal::Create();
    GetParam().before(*ads);
    shop->GetFreeCoins();
    GetParam().after(*ads);
    // One second is well over the frame and half second that a reward takes, so a coin granted
    // late would show up in the balance.
    RunSeconds(1.0f);
    EXPECT_EQ(Tools::GetCoins(), 10);
    EXPECT_TRUE(Logged("ShopModal FreeCoins=Fail"));
    GenericUIModal* result = ResultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->title->text, Tools::GetString("PurchaseFailedTitle"));
    EXPECT_EQ(result->body->text, Tools::GetString("PurchaseFailedBody"));
    // Of the cases below only DismissedWithoutReward expects the flag to be still set here; no
    // return to the foreground is simulated to clear it.
    EXPECT_EQ(AdsManager::Instance()->ShowingAd, GetParam().shown);
    EXPECT_EQ(Engine::GameObject::FindGlobal("ShopModal"), nullptr);
}

const auto kNothing = [](TestSupport::FakeAdvertising&) {};

// The last argument turns each case's name into the suffix of its test, as in ".../Capped". These
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, ShopModalFailureTest,
                         testing::Values(FailureCase{"NotReady", kNothing, kNothing},
                                         FailureCase{"Capped",
                                                     [](auto& ads) {
                                                         // The advertisement is ready here too, so that the
                                                         // cap alone can be the cause of the refusal.
                                                         ads.ready.insert(kRewarded);
                                                         // A cap is entered for a pair, the advertisement's
                                                         // id and the space it is shown in, so both must
                                                         // match the request.
                                                         ads.capped.insert({kRewarded, AdsManager::DefaultAdSpace});
                                                     },
                                                     kNothing},
                                         FailureCase{"DismissedWithoutReward",
                                                     [](auto& ads) { ads.ready.insert(kRewarded); },
                                                     [](auto& ads) { ads.Raise(AdEventType::Dismissed); }, true},
                                         FailureCase{"FailedToShow",
                                                     [](auto& ads) { ads.ready.insert(kRewarded); },
                                                     [](auto& ads) { ads.Raise(AdEventType::FailedToShow); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shop is closed and a frame is run before the events are raised, so the answer arrives when
// its window has gone. It must then open no result window and log no error, even after the full
// delay has passed.
TEST_F(ShopModalTest, AShopClosedWhileTheAdvertisementRunsTakesNoAnswer) {
    ShopModal* shop = ShopModal::Create();
    ads->ready.insert(kRewarded);
    shop->GetFreeCoins();
    shop->Close();
    Step();
    ads->Raise(AdEventType::RewardEarned);
    ads->Raise(AdEventType::Dismissed);
    RunSeconds(1.0f);
    EXPECT_EQ(ResultWindow(), nullptr);
    EXPECT_EQ(ErrorText(), "");
}

}  // namespace
