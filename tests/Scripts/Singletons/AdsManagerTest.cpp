/*
 * Drives AdsManager against a FakeAdvertising that logs the calls it receives as text and raises
 * ad events only when a test says so. SetUp registers the fake and then fetches the manager; a
 * test completes the start, makes requests, raises events and steps frames, since answers to
 * raised events arrive with a step. The tests then compare the call log, the answers collected by
 * callbacks and the ShowingAd flag. The parameterized suite runs one request per table row and
 * checks that it is answered once, with the right value and at the right moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/AppState.h"
#include "Engine/Services/ServiceRegistry.h"
#include "Engine/Services/Services.h"
#include "Scripts/Singletons/AdsManager.h"
#include "tests/Engine/WorldFixture.h"
#include "tests/Support/FakeAdvertising.h"

namespace {

using Engine::AdEventType;
using Calls = std::vector<std::string>;

const std::string kInter = AdsManager::BRISVEL_INTER_ID_ANDROID;
const std::string kRewarded = AdsManager::BRISVEL_REWARDED_ID_ANDROID;
const std::string kBanner = AdsManager::BRISVEL_BANNER_ID_ANDROID;

// The manager on a scripted provider; `Started` completes the mediation start.
class AdsManagerTest : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The fake goes in before the manager is fetched: the first test finds the start call
        // already logged without a single step, so a later registration would miss it. The
        // registry takes ownership, and `ads` only points at the fake.
        ads = &Engine::Services::Registry().Use(std::make_unique<TestSupport::FakeAdvertising>(world()));
        manager = AdsManager::Instance();
    }

    void Started() {
        // The result of the start is handled in a frame, so the step comes before the clear. That
        // order drops the loads and the banner creation from the log, and tests then see only the
        // calls they cause.
        ads->CompleteStart(true);
        Step();
        ads->calls.clear();
    }

    // Banner requests only, without the placement ids' noise of loads and shows.
    Calls BannerCalls() const {
        Calls out;
        // Cuts the banner id out of a call and skips calls that lack it. The spaces on both sides
        // of the id stay, which is why the expected texts have a double space before arguments and
        // a trailing one after "ShowBanner".
        for (auto& c : ads->calls)
            if (auto at = c.find(kBanner); at != std::string::npos)
                out.push_back(c.substr(0, at) + c.substr(at + kBanner.size()));
        return out;
    }

    // Not owned here; valid as long as the registry holds the service.
    TestSupport::FakeAdvertising* ads = nullptr;
    AdsManager* manager = nullptr;
};

TEST_F(AdsManagerTest, StartsTheServiceThenAsksForThePlacementsAndTheBanner) {
    const std::string start = "Start " + std::string(AdsManager::BRISVEL_APP_ANDROID_ID) + " test=0";
    // Before the start completes there are no loads and no banner, only the start itself and the
    // pause setting.
    EXPECT_EQ(ads->calls, (Calls{start, "SetPauseGame 1"}));
    EXPECT_EQ(AdsManager::Instance(), manager);
    EXPECT_FALSE(manager->bannerId());

    // Clearing first means the list below holds only what the completed start triggers.
    ads->calls.clear();
    ads->CompleteStart(false);  // a failed start asks for them all the same
    Step();
    EXPECT_EQ(ads->calls, (Calls{"Load Interstitial " + kInter, "Load Rewarded " + kRewarded,
                                 "CreateBanner " + kBanner + " Bottom"}));
}

TEST_F(AdsManagerTest, BannerOperationsBeforeTheStartDoNothing) {
    // SetUp has begun the start but nothing has completed it, so no banner exists yet for these
    // calls to act on.
    manager->ShowBanner();
    manager->SetBannerToRight();
    manager->ShowBannerAndCenter();
    manager->HideBannerAndDecenter();
    manager->EnableBanner(true);
    manager->RepositionBanner(false);
    EXPECT_TRUE(BannerCalls().empty());
    EXPECT_FALSE(manager->IsBannerReady());
}

TEST_F(AdsManagerTest, TheBannerSpotsFollowTheScreen) {
    world().app().screenWidth = 1080;
    world().app().screenHeight = 1920;
    // At 480 dpi one unit is 480 / 160 = 3 pixels, so 1080 × 1920 pixels become 360 × 640 units.
    world().app().dpi = 480;
    Started();
    // Worked spots: x 180 is half of 360, and y 195 is (640 - 250) / 2. Centred, x is (360 - 300)
    // / 2 = 30 and y is 165. Decentring sends the banner back to 180, 195 before it is hidden,
    // while the other four moves are each followed by a show.
    manager->SetBannerToRight();
    manager->ShowBannerAndCenter();
    manager->HideBannerAndDecenter();
    manager->SetBannerToTop();
    manager->RepositionBanner(false);
    // The medium rectangle is 300 × 250; the screen is 360 × 640 units.
    EXPECT_EQ(BannerCalls(), (Calls{"SetBannerCustomPosition  180 195", "ShowBanner ",   //
                                    "SetBannerCustomPosition  30 165", "ShowBanner ",    //
                                    "SetBannerCustomPosition  180 195", "HideBanner ",   //
                                    "SetBannerCustomPosition  -20 0", "ShowBanner ",     //
                                    "SetBannerPosition  Bottom", "ShowBanner "}));
}

// One request of either kind against a scripted provider: what it answers, and when.
struct Outcome {
    const char* name;
    bool rewarded;
    bool ready;
    bool capped;
    std::vector<AdEventType> events;  // raised in turn, one frame each
    int answer;                       // interstitial 1/0, rewarded 1 (earned) / 0
    bool answeredAtOnce;
    bool showingAdAfter;  // a shown one leaves it for the return to the foreground to clear
};

class AdsOutcomeTest : public AdsManagerTest, public ::testing::WithParamInterface<Outcome> {};

// Covers both kinds of request with one body; the row picks the placement, the callback type and
// the events to raise.
TEST_P(AdsOutcomeTest, EveryRequestGetsExactlyOneAnswer) {
    const Outcome& o = GetParam();
    Started();
    const std::string& placement = o.rewarded ? kRewarded : kInter;
    if (o.ready) ads->ready.insert(placement);
    // The cap is stored per placement and name. "Generic" is the name the manager passes when the
    // caller gives none, as the expected "Show" call confirms.
    if (o.capped) ads->capped.insert({placement, "Generic"});
    ads->calls.clear();

    // A list rather than a single value, so a second answer would show up as a wrong size instead
    // of overwriting the first.
    std::vector<int> answers;
    if (o.rewarded)
        manager->ShowRewardedAd([&](bool earned) { answers.push_back(earned ? 1 : 0); });
    else
        manager->ShowInter([&](int shown) { answers.push_back(shown); });
    // Checked before any frame runs: a request that is not ready or is capped has to answer inside
    // the call itself.
    EXPECT_EQ(answers.size(), o.answeredAtOnce ? 1u : 0u);
    if (!o.answeredAtOnce) {
        EXPECT_EQ(ads->calls.back(), "Show " + placement + " Generic");
        EXPECT_TRUE(manager->ShowingAd);
    }
    for (AdEventType type : o.events) {
        ads->Raise(type);
        Step();
    }
    // Three further frames give a late or repeated answer time to arrive before the count is
    // checked.
    Step(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], o.answer);
    EXPECT_EQ(manager->ShowingAd, o.showingAdAfter);
}

using T = AdEventType;
// For rewarded ads the answer depends on RewardEarned, not on the dismissal: Shown, Dismissed
// gives 0, and the same with RewardEarned in between gives 1. The names become test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsOutcomeTest,
    ::testing::Values(
        Outcome{"InterstitialShownAndDismissed", false, true, false, {T::Shown, T::Dismissed}, 1, false, true},
        Outcome{"InterstitialNotReady", false, false, false, {}, 0, true, false},
        Outcome{"InterstitialCapped", false, true, true, {}, 0, true, false},
        Outcome{"InterstitialFailsToShow", false, true, false, {T::FailedToShow}, 0, false, false},
        Outcome{"RewardedNotReady", true, false, false, {}, 0, true, false},
        Outcome{"RewardedCapped", true, true, true, {}, 0, true, false},
        Outcome{"RewardedDismissedWithoutReward", true, true, false, {T::Shown, T::Dismissed}, 0, false, true},
        Outcome{"RewardedEarnedThenDismissed", true, true, false, {T::Shown, T::RewardEarned, T::Dismissed}, 1,
                false, true},
        Outcome{"RewardedFailsToShow", true, true, false, {T::FailedToShow}, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, ARequestWhileAnotherIsOnScreenFailsAndTheFirstKeepsItsAnswer) {
    Started();
    // Both placements are ready, so the refusals below can only come from the ad already on
    // screen.
    ads->ready = {kInter, kRewarded};
    std::vector<std::string> answers;
    manager->ShowRewardedAd([&](bool earned) { answers.push_back(std::string("first ") + (earned ? "1" : "0")); });
    manager->ShowInter([&](int shown) { answers.push_back("second " + std::to_string(shown)); });
    manager->ShowRewardedAd([&](bool earned) { answers.push_back(std::string("third ") + (earned ? "1" : "0")); });
    EXPECT_EQ(answers, (Calls{"second 0", "third 0"}));
    EXPECT_TRUE(manager->ShowingAd) << "the first is still on screen";

    // Both events are raised before one step, so the reward has to survive being handled in the
    // same frame as the dismissal.
    ads->Raise(T::RewardEarned);
    ads->Raise(T::Dismissed);
    Step();
    EXPECT_EQ(answers, (Calls{"second 0", "third 0", "first 1"}));
}

TEST_F(AdsManagerTest, AnAnswerIsNotRepeatedByLaterEvents) {
    Started();
    ads->ready = {kInter};
    int answers = 0;
    manager->ShowInter([&](int) { ++answers; });
    ads->Raise(T::Dismissed);
    Step();
    // A stray event of the placement after its answer reaches no caller.
    manager->ShowInter("Other", [&](int) { ++answers; });
    // Two closing events follow the second request, yet the total stays at 2: one answer per
    // request.
    ads->Raise(T::FailedToShow);
    ads->Raise(T::Dismissed);
    Step();
    EXPECT_EQ(answers, 2);
}

}  // namespace
