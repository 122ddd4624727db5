/*
 * Drives the local advertising provider one frame at a time and checks which events, cues, time
 * scale and application notices come out. Requests such as starting, loading and showing take
 * effect through events delivered in a later step, so the tests step the World after each request
 * and compare events stamped with their frame. The usual order is start in frame 1, load in frame
 * 2 and show in frame 3, with the dismissal in frame 4. Table-driven tests restart the World for
 * each row and attach again, which brings the frame numbers back to the same start.
 */
#include <string>
#include <thread>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Services/LocalAdvertising.h"
#include "Engine/Services/ServiceRegistry.h"
#include "Engine/Services/Services.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "WorldFixture.h"

namespace {

using Engine::AdEvent;
using Engine::AdEventType;
using Engine::AdFormat;
using Engine::AdScript;
using Lines = std::vector<std::string>;

const char* TypeText(AdEventType type) {
    switch (type) {
        case AdEventType::Loaded: return "Loaded";
        case AdEventType::FailedToLoad: return "FailedToLoad";
        case AdEventType::Shown: return "Shown";
        case AdEventType::FailedToShow: return "FailedToShow";
        case AdEventType::RewardEarned: return "RewardEarned";
        case AdEventType::Dismissed: return "Dismissed";
    }
    // Reached only for a value outside the enumerators; with no default in the switch, compilers
    // can warn when a new event type has no text.
    return "?";
}

// Application notices as the game's resume handler sees them.
class AdNoticeProbe : public Engine::Behaviour {
public:
    Lines notices;
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
};
ENGINE_REGISTER_COMPONENT(AdNoticeProbe);

// The local provider started, with every event recorded as "<frame> <type>[: error]", checked to
// arrive on the main thread.
class AdvertisingTest : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Attach();
    }
    // Takes the current World's provider and records its events.
    void Attach() {
        // Has to run again after each RestartWorld, because ads_ and the subscription belong to
        // the provider of the World before it. Clearing first keeps one row's events out of the
        // next.
        events_.clear();
        ads_ = dynamic_cast<Engine::LocalAdvertising*>(&Engine::Services::Advertising());
        ASSERT_NE(ads_, nullptr);
        const auto mainThread = std::this_thread::get_id();
        ads_->events().Subscribe([this, mainThread](const AdEvent& e) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            // The error is appended only when there is one: "3 Shown", but "3 FailedToShow: not
            // ready".
            events_.push_back(std::to_string(world().clock().frameCount) + " " + TypeText(e.type) +
                              (e.error.empty() ? "" : ": " + e.error));
        });
    }
    // Uses up exactly one frame, which the frame numbers in the expected events count on. The step
    // has to happen in here, as the callback writes to the local `started` by reference.
    void StartService() {
        Engine::AdStartSettings settings;
        settings.appKey = "APPKEY12345";
        bool started = false;
        ads().Start(settings, [&](bool ok) { started = ok; });
        EXPECT_FALSE(started) << "the start completes in the frame, not inside the request";
        Step();
        EXPECT_TRUE(started);
    }
    // Hands over the events and leaves the list empty, so each check sees only what arrived since
    // the last one.
    Lines TakeEvents() { return std::exchange(events_, {}); }
    Engine::LocalAdvertising& ads() { return *ads_; }

private:
    Engine::LocalAdvertising* ads_ = nullptr;
    Lines events_;
};

struct OutcomeCase {
    const char* name;
    AdFormat format;
    bool ready;
    bool failsToShow;
    // Matters to rewarded placements only: "interstitial ready" sets it and still expects no
    // RewardEarned.
    bool rewards;
    // Must not be null, since its first character is read to decide whether to add a cap.
    const char* cappedSpace;
    Lines events;  // from the frame of the show request (frame 3) on, with their frames
    // Only a showing and an earned reward leave a cue; loads, failures and dismissals leave none.
    Lines cues;
};

TEST_F(AdvertisingTest, ScriptedOutcomesReachTheEventsInOrderAFrameAStep) {
    using F = AdFormat;
    const std::vector<OutcomeCase> cases = {
        {"interstitial ready", F::Interstitial, true, false, true, "", {"3 Shown", "4 Dismissed"},
         {"ad: interstitial shown"}},
        {"interstitial not ready", F::Interstitial, false, false, true, "", {"3 FailedToShow: not ready"}, {}},
        {"interstitial capped", F::Interstitial, true, false, true, "Generic",
         {"3 FailedToShow: the advertising space \"Generic\" is capped"}, {}},
        {"interstitial fails to show", F::Interstitial, true, true, true, "",
         {"3 FailedToShow: the advertisement failed to show"}, {}},
        {"rewarded and rewarding", F::Rewarded, true, false, true, "", {"3 Shown", "4 RewardEarned", "4 Dismissed"},
         {"ad: rewarded shown", "ad: reward earned"}},
        {"rewarded, dismissed before the reward", F::Rewarded, true, false, false, "", {"3 Shown", "4 Dismissed"},
         {"ad: rewarded shown"}},
        {"rewarded not ready", F::Rewarded, false, false, true, "", {"3 FailedToShow: not ready"}, {}},
        {"rewarded fails to show", F::Rewarded, true, true, true, "",
         {"3 FailedToShow: the advertisement failed to show"}, {}},
        {"rewarded capped in another space only", F::Rewarded, true, false, true, "Shop",
         {"3 Shown", "4 RewardEarned", "4 Dismissed"}, {"ad: rewarded shown", "ad: reward earned"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWorld();
        Attach();
        // Scripted before the load, because `ready` already decides whether that load succeeds.
        AdScript& script = ads().Script("PLACEMENT");
        script.ready = c.ready;
        script.failsToShow = c.failsToShow;
        script.rewards = c.rewards;
        if (*c.cappedSpace) script.cappedSpaces.insert(c.cappedSpace);
        StartService();                    // frame 1
        ads().Load(c.format, "PLACEMENT");
        Step();                            // frame 2
        EXPECT_EQ(TakeEvents(), (Lines{c.ready ? "2 Loaded" : "2 FailedToLoad: no advertisement to load"}));
        EXPECT_EQ(ads().IsReady("PLACEMENT"), c.ready);
        // A cap applies per space and leaves readiness alone. In "interstitial capped" the
        // placement is ready and capped at once, and only the show fails; a cap on "Shop" does not
        // stop a show in "Generic".
        EXPECT_EQ(ads().IsCapped("PLACEMENT", "Generic"), std::string(c.cappedSpace) == "Generic");

        ads().Show("PLACEMENT", "Generic");
        EXPECT_TRUE(TakeEvents().empty()) << "nothing is delivered inside the request";
        // The last expected event falls in frame 4, so frame 5 is there to catch a late or
        // repeated one.
        Step(3);                           // frames 3 to 5
        EXPECT_EQ(TakeEvents(), c.events);
        EXPECT_EQ(ads().TakeCues(), c.cues);
        EXPECT_TRUE(ads().TakeCues().empty()) << "cues are taken once";
        EXPECT_FALSE(ads().IsShowing());
    }
}

// StartService is left out on purpose here: all four requests fail in frame 1, in the order they
// were made. "INTER" is known from its load and so is "not ready", while "NEVER_LOADED" has no
// format to show at all. These failures arrive as events and add no errors to the log.
TEST_F(AdvertisingTest, BeforeTheStartCompletesNothingIsReadyAndShowsFail) {
    ads().Load(AdFormat::Interstitial, "INTER");
    ads().CreateBanner("BANNER", Engine::BannerPosition::Bottom);
    EXPECT_FALSE(ads().IsReady("INTER"));
    ads().Show("INTER", "Generic");
    ads().Show("NEVER_LOADED", "Generic");
    Step();
    EXPECT_EQ(TakeEvents(), (Lines{"1 FailedToLoad: the service has not started", "1 FailedToLoad: the service has not started",
                                   "1 FailedToShow: not ready",
                                   "1 FailedToShow: not a loaded interstitial or rewarded placement"}));
    EXPECT_FALSE(ads().IsReady("BANNER"));
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

struct PauseCase {
    const char* name;
    bool pauseGame;
    // The 0.5 row tells restoring from resetting: the scale has to go 0.5, 0, 0.5, where a
    // provider that put back 1 would fail.
    float timeScaleBefore;
    float timeScaleWhileShowing;
};

TEST_F(AdvertisingTest, TheGameIsHeldWhileAnAdvertisementShowsOnlyWhenAskedAndTheApplicationGoesToTheBackground) {
    const std::vector<PauseCase> cases = {
        {"held", true, 1.0f, 0.0f},
        {"held, slow motion restored", true, 0.5f, 0.0f},
        {"not held", false, 1.0f, 1.0f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWorld();
        Attach();
        // Created after the restart so that it lives in the new World, and before the show so that
        // it hears both notices.
        auto* probe = Engine::GameObject::Create("HUD")->AddComponent<AdNoticeProbe>();
        StartService();
        ads().SetPauseGame(c.pauseGame);
        ads().Load(AdFormat::Rewarded, "REWARDED");
        Step();
        Engine::Time::SetTimeScale(c.timeScaleBefore);

        ads().Show("REWARDED", "Generic");
        // True as soon as the show is requested, although the Shown event comes only with the next
        // step.
        EXPECT_TRUE(ads().IsShowing());
        Step();
        EXPECT_EQ(TakeEvents(), (Lines{"2 Loaded", "3 Shown"}));
        EXPECT_EQ(Engine::Time::timeScale(), c.timeScaleWhileShowing);
        EXPECT_EQ(ads().IsPausingGame(), c.pauseGame);
        // The notice and the lost focus come in the "not held" row too; SetPauseGame changes only
        // the time scale.
        EXPECT_EQ(probe->notices, (Lines{"pause"}));
        EXPECT_FALSE(Engine::Application::isFocused());
        // Taken while the advertisement shows. The next step, frame 4, dismisses it and restores
        // the scale, yet with the game held that frame must still add no time.
        const double gameTime = world().clock().time;
        Step();
        EXPECT_FALSE(ads().IsShowing());
        EXPECT_EQ(Engine::Time::timeScale(), c.timeScaleBefore);
        EXPECT_FALSE(ads().IsPausingGame());
        EXPECT_EQ(probe->notices, (Lines{"pause", "resume"}));
        EXPECT_TRUE(Engine::Application::isFocused());
        if (c.pauseGame) {
            EXPECT_EQ(world().clock().time, gameTime) << "no game time passes under the advertisement";
        }
    }
}

}  // namespace

namespace {

TEST_F(AdvertisingTest, TheBannerIsCreatedHiddenAndRecordsItsVisibilityAndPosition) {
    StartService();
    ads().ShowBanner("BANNER");  // not created yet: a warning, nothing else
    ads().CreateBanner("BANNER", Engine::BannerPosition::Bottom);
    EXPECT_FALSE(ads().IsReady("BANNER")) << "ready once its load has arrived";
    Step();
    EXPECT_EQ(TakeEvents(), (Lines{"2 Loaded"}));
    EXPECT_TRUE(ads().IsReady("BANNER"));
    // The same pointer is read again after the later calls, so it has to show the banner's current
    // state, not a copy from this moment.
    const auto* banner = ads().FindBanner("BANNER");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->visible);
    EXPECT_EQ(ads().GetBannerSize("BANNER").width, 300);
    EXPECT_EQ(ads().GetBannerSize("BANNER").height, 250);

    ads().SetBannerCustomPosition("BANNER", 180, 195);
    ads().ShowBanner("BANNER");
    // Repeated, like the hide further down, to prove that a call without a change adds no second
    // cue.
    ads().ShowBanner("BANNER");
    EXPECT_TRUE(banner->visible);
    ASSERT_TRUE(banner->custom.has_value());
    EXPECT_EQ(*banner->custom, std::make_pair(180, 195));
    ads().SetBannerPosition("BANNER", Engine::BannerPosition::Top);
    EXPECT_EQ(banner->position, Engine::BannerPosition::Top);
    EXPECT_FALSE(banner->custom.has_value()) << "a named position replaces the custom one";
    ads().HideBanner("BANNER");
    ads().HideBanner("BANNER");
    EXPECT_EQ(ads().TakeCues(), (Lines{"ad: banner shown", "ad: banner hidden"})) << "only changes are seen";
    // The one warning is from the ShowBanner call made before the banner existed, which left no
    // cue either.
    EXPECT_EQ(world().log().warningCount(), 1);
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

}  // namespace
