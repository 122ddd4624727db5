/*
 * Steps the HUD's room changes through time and checks how the curtain, the fading flags, the
 * active scene and the advertisements line up. The first tests compare phases, each a short text
 * made from one frame's state. The later ones run minutes of game time until timers raise the
 * static flags of GameController, then ask for a change and read what the advertisement service
 * was told to do. An interstitial is answered only when a test raises the Dismissed event, so the
 * wait for it can be examined.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Tweens.h"
#include "tests/Scripts/Singletons/HUDFixture.h"

namespace {

using Engine::AdEventType;
using GC = GameController;
using Strings = std::vector<std::string>;

class HUDTransitionsTest : public HUDTest::HUDFixture {
protected:
    void SetUp() override {
        HUDFixture::SetUp();
        // Both placements are ready by default. Tests that need one to be unavailable replace this
        // set.
        ads->ready = {HUDTest::kInter, HUDTest::kBanner};
    }

    // One frame's phase, as the flags, the scene and the curtain tell it.
    std::string Phase() {
        // Three fixed places for out, scene and in, with a dash for a clear flag. A closing
        // curtain over the old room reads "OS- Room moving".
        std::string flags = std::string(HUD::FadingOut ? "O" : "-") + (HUD::FadingScene ? "S" : "-") +
                            (HUD::FadingIn ? "I" : "-");
        const float alpha = CurtainAlpha();
        // Only the exact ends count as open or shut; an alpha of 0.5, or of 0.99, is "moving".
        const char* curtain = alpha <= 0.0f ? "open" : alpha >= 1.0f ? "shut" : "moving";
        return flags + " " + Scene() + " " + curtain;
    }

    // The phases a transition passes through, one entry per change of phase.
    Strings PhasesUntilIdle() {
        // Taken before any Step, so the list begins with the state the request itself left behind.
        Strings phases{Phase()};
        // The limit of 300 steps ends a transition that never settles. The comparison then fails
        // instead of the test hanging.
        for (int i = 0; i < 300 && !Settled(); ++i) {
            Step();
            if (Phase() != phases.back()) phases.push_back(Phase());
        }
        return phases;
    }

    Engine::GameObject* Fill() { return HUD::Instance()->rect->gameObject()->Find("Fill"); }
};

TEST_F(HUDTransitionsTest, TheCurtainClosesTheHeldBackRoomActivatesBehindItAndTheCurtainOpens) {
    MakeHUD();
    Tools::LoadScene("Next");
    // The third phase has every flag clear although the curtain is still shut. Clear flags alone
    // do not mean that a change is over, which is why the loop above asks Settled().
    EXPECT_EQ(PhasesUntilIdle(), (Strings{
                                     "OS- Room open",     // accepted, the fade has not begun
                                     "OS- Room moving",   // closing, the load held back
                                     "--- Next shut",     // allowed: the room became active under the curtain
                                     "-SI Next shut",     // opening
                                     "-SI Next moving",
                                     "--- Next open",
                                 }));
    EXPECT_TRUE(HUD::Instance()->syncSceneLoad->isDone);
    EXPECT_TRUE(ErrorText().empty()) << ErrorText();
}

TEST_F(HUDTransitionsTest, TheFadeTimesFollowTheGameClock) {
    MakeHUD();
    Tools::LoadScene("Next", 1.0f, SoundFx::Footsteps);
    EXPECT_EQ(Cues(), Strings{"Footsteps"});
    // Stopped before the first frame of the fade, so three seconds of steps must leave the phase
    // exactly as the request set it.
    Engine::Time::SetTimeScale(0.0f);
    RunSeconds(3.0f);
    EXPECT_EQ(Phase(), "OS- Room open") << "frozen with the game clock";
    Engine::Time::SetTimeScale(1.0f);
    // With a fade of 1 s, the old room is still there at 0.9 s and the new one is active at 1.1 s.
    // The opening is unfinished at 2.0 s and has to end within the following 0.3 s.
    RunSeconds(0.9f);
    EXPECT_EQ(Scene(), "Room") << "closing takes the whole second";
    RunSeconds(0.2f);
    EXPECT_EQ(Scene(), "Next");
    RunSeconds(0.9f);
    EXPECT_TRUE(HUD::FadingIn) << "opening takes as long";
    EXPECT_TRUE(RunUntilIdle(0.3f));
}

// A change asked for while another closes its curtain or loads is refused; one asked for once the
// new room is active (a room moving on from its start-up) waits until the curtain is open. Either
// way the changes never overlap and no flag stays set.
TEST_F(HUDTransitionsTest, AChangeDuringAnotherIsRefusedWhileItLoadsAndWaitsWhileItsCurtainOpens) {
    MakeHUD();
    struct Case {
        const char* phase;
        int frame;     // frames after the first request
        bool waits;    // true: the second change follows the first; false: it is dropped
    };
    const Case cases[] = {
        {"closing", 1, false},
        {"the frame the room activates in, with every flag clear", 12, true},
        {"opening", 14, true},
        {"the opening's last frame", 24, true},
    };
    std::string from = "Room";
    for (const Case& c : cases) {
        // From "Room" the two requests are Third, then Room. The first row drops its second
        // request and so ends in "Third", from where they are Next, then Room. The first target
        // thus always differs from the current room.
        const std::string to = from == "Third" ? "Next" : "Third";
        const std::string second = to == "Room" ? "Next" : "Room";
        Tools::LoadScene(to);
        Step(c.frame);
        // Makes sure the frame number of the row really falls inside the transition; after its end
        // the second request would be an ordinary one.
        ASSERT_FALSE(Settled()) << c.phase;
        Tools::LoadScene(second);
        ASSERT_TRUE(RunUntilIdle()) << c.phase;
        // Gives a second change that is still waiting the time to run, and a dropped one the time
        // to show that it does not come back.
        RunSeconds(1.0f);
        EXPECT_EQ(Scene(), c.waits ? second : to) << c.phase;
        EXPECT_TRUE(Idle()) << c.phase;
        EXPECT_FLOAT_EQ(CurtainAlpha(), 0.0f) << c.phase;
        from = Scene();
    }
    Tools::LoadScene("Third");
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), "Third");
}

TEST_F(HUDTransitionsTest, ASceneThatCannotLoadOpensTheCurtainAgainOverTheCurrentRoom) {
    MakeHUD();
    Tools::LoadScene("Missing");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), "Room");
    EXPECT_FLOAT_EQ(CurtainAlpha(), 0.0f);
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "Missing"));

    Tools::LoadScene("Next");
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), "Next") << "the next change is not refused";
}

TEST_F(HUDTransitionsTest, ADestroyedHUDLeavesNoFlagSetAndNoLoadHeldBack) {
    MakeHUD();
    Tools::LoadScene("Next");
    // Three frames in, the curtain is closing and the load is held back, which is the state a
    // destroyed HUD must not leave behind.
    Step(3);
    ASSERT_TRUE(HUD::FadingOut && HUD::FadingScene);
    HUD::Destroy();
    EXPECT_TRUE(Idle()) << "at once";
    // Loads without the HUD, so nothing but a load still held back could keep "Menu" from becoming
    // active.
    Engine::SceneManager::LoadScene("Menu");
    RunSeconds(0.5f);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Scene(), "Menu") << "the dead HUD's load does not block the queue";

    HUD::Instance();
    Tools::LoadScene("Third");
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), "Third");
}

TEST_F(HUDTransitionsTest, ANewHUDStartsIdleWhateverTheFlagsSay) {
    // The flags are static and outlive the HUD that set them. Left standing, they would make the
    // change below look like one asked for during another.
    HUD::FadingOut = HUD::FadingScene = HUD::FadingIn = true;
    MakeHUD();
    EXPECT_TRUE(Idle());
    Tools::LoadScene("Next");
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), "Next");
}

// ---- advertisement pacing ----

TEST_F(HUDTransitionsTest, TheFirstChangeOfANewHUDShowsNoInterstitialEvenIfTheLastHUDsTimerFired) {
    GC::showInterstitialScenes = GC::showInterstitialLost = true;
    MakeHUD();
    EXPECT_FALSE(GC::showInterstitialScenes);
    EXPECT_FALSE(GC::showInterstitialLost);
    Tools::LoadScene("Next");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(AdShows(), Strings{});
}

TEST_F(HUDTransitionsTest, AfterFourMinutesAChangeKeepsTheCurtainShutUntilTheInterstitialIsDismissed) {
    MakeHUD();
    // 239 s is just short of the 240 s timer, and 1.1 s more takes it past.
    RunSeconds(239.0f);
    EXPECT_FALSE(GC::showInterstitialScenes);
    RunSeconds(1.1f);
    ASSERT_TRUE(GC::showInterstitialScenes);
    GC::showDelayedLoaderScenes = false;  // the banner pause is told apart below

    Tools::LoadScene("Next");
    RunSeconds(2.0f);
    EXPECT_EQ(AdShows(), Strings{"Show " + HUDTest::kInter + " Generic"});
    EXPECT_EQ(Phase(), "-S- Next shut") << "the room is active; the curtain waits for the answer";
    // The request has used up the chance and started both interstitial timers again, not only the
    // one for room changes.
    EXPECT_FALSE(GC::showInterstitialScenes);
    EXPECT_FALSE(GC::showInterstitialLost) << "the restart timer starts again too";

    ads->Raise(AdEventType::Dismissed);
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_FLOAT_EQ(CurtainAlpha(), 0.0f);

    RunSeconds(30.0f);
    EXPECT_TRUE(GC::showInterstitialLost) << "25 s after the request";
    EXPECT_FALSE(GC::showInterstitialScenes);
    // With the 2 s and 30 s above this makes at least 243 s since the change was asked for, so the
    // 240 s timer has fired again.
    RunSeconds(211.0f);
    EXPECT_TRUE(GC::showInterstitialScenes) << "240 s after the request";
}

TEST_F(HUDTransitionsTest, AnInterstitialThatCannotShowOpensTheCurtainAndSpendsTheChance) {
    // With nothing ready, the banner pause, due since 60 s, cannot step in for the interstitial
    // either.
    ads->ready = {};
    MakeHUD();
    RunSeconds(241.0f);
    Tools::LoadScene("Next");
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), "Next");
    EXPECT_FALSE(GC::showInterstitialScenes);
    EXPECT_FALSE(AdsManager::Instance()->ShowingAd);
}

TEST_F(HUDTransitionsTest, ABannerPauseHoldsTheRoomBackForThreeSecondsWithTheGrowingBar) {
    MakeHUD();
    RunSeconds(60.1f);
    ASSERT_TRUE(GC::showDelayedLoaderScenes);
    Tools::LoadScene("Next");
    RunSeconds(0.5f);
    EXPECT_EQ(analytics->lines, Strings{"Banner_Transition"});
    EXPECT_EQ(AdShows(), Strings{"ShowBanner " + HUDTest::kBanner});
    EXPECT_TRUE(HUD::Instance()->rect->gameObject()->activeSelf());
    EXPECT_FALSE(GC::showDelayedLoaderScenes);
    EXPECT_EQ(Phase(), "OS- Room shut");

    Tools::LoadScene("Third");  // ignored during the pause
    // Two seconds after the request the pause is still running, so the bar must be caught part of
    // the way through its growth.
    RunSeconds(1.5f);
    EXPECT_EQ(Scene(), "Room");
    const float grown = Fill()->transform().localScale.x;
    EXPECT_GT(grown, 40.0f);
    EXPECT_LT(grown, 119.0f);

    // Now 3.5 s after the request: the closing and the three-second pause have both ended.
    RunSeconds(1.5f);
    EXPECT_EQ(Scene(), "Next");
    EXPECT_EQ(AdShows().back(), "HideBanner " + HUDTest::kBanner);
    EXPECT_FALSE(HUD::Instance()->rect->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntilIdle());
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "Next") << "the request made during the pause stayed ignored";
    // The bar is back at its starting scale, so the next pause grows it from the beginning.
    EXPECT_FLOAT_EQ(Fill()->transform().localScale.x, 1.0f);

    RunSeconds(57.0f);
    EXPECT_TRUE(GC::showDelayedLoaderScenes) << "60 s after the pause began";
}

TEST_F(HUDTransitionsTest, ABannerThatIsNotReadySkipsThePauseAndKeepsItDue) {
    ads->ready = {HUDTest::kInter};
    MakeHUD();
    RunSeconds(61.0f);
    Tools::LoadScene("Next");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(AdShows(), Strings{});
    EXPECT_TRUE(GC::showDelayedLoaderScenes);

    ads->ready.insert(HUDTest::kBanner);
    Tools::LoadScene("Room");
    ASSERT_TRUE(RunUntilIdle());
    // A single entry also shows that the skipped pause at the first change recorded nothing.
    EXPECT_EQ(analytics->lines, Strings{"Banner_Transition"});
}

TEST_F(HUDTransitionsTest, WithTheTriggerSwitchedOffNoPauseIsArmedButALeftOverFlagGivesOne) {
    SetRemote({{"SceneLoaderTimeTrigger", "-1"}});
    GC::showDelayedLoaderScenes = true;  // left by an earlier HUD
    MakeHUD();
    EXPECT_TRUE(GC::showDelayedLoaderScenes) << "a new HUD leaves it";
    Tools::LoadScene("Next");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(analytics->lines, Strings{"Banner_Transition"});
    // More than three times the usual 60 s. The flag stays clear because the value -1 arms no
    // timer.
    RunSeconds(200.0f);
    EXPECT_FALSE(GC::showDelayedLoaderScenes);
}

TEST_F(HUDTransitionsTest, WhenBothAreDueOnlyTheInterstitialShowsAndThePauseTimerStartsAgain) {
    MakeHUD();
    RunSeconds(241.0f);
    ASSERT_TRUE(GC::showDelayedLoaderScenes && GC::showInterstitialScenes);
    Tools::LoadScene("Next");
    RunSeconds(1.0f);
    EXPECT_EQ(AdShows(), Strings{"Show " + HUDTest::kInter + " Generic"});
    EXPECT_FALSE(GC::showDelayedLoaderScenes);
    ads->Raise(AdEventType::Dismissed);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(analytics->lines, Strings{});
    // The timer counts from the interstitial's request. The 1 s above and these 58 s stay below
    // 60; another 2.5 s passes it.
    RunSeconds(58.0f);
    EXPECT_FALSE(GC::showDelayedLoaderScenes);
    RunSeconds(2.5f);
    EXPECT_TRUE(GC::showDelayedLoaderScenes);
}

TEST_F(HUDTransitionsTest, ARestartWithinTwentyFiveSecondsLoadsAtOnceAndAfterThemFirstAsksForAnInterstitial) {
    SetRemote({{"SceneLoaderTimeTrigger", "250"}});  // due after the restart below
    MakeHUD();
    RunSeconds(20.0f);
    HUD::Instance()->ShowInterstitialAndLoadScene("Next");
    EXPECT_TRUE(HUD::FadingOut) << "loading at once";
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), "Next");
    EXPECT_EQ(AdShows(), Strings{});

    // The 20 s above and these 221 s pass 240 s but not the 250 s set for the banner pause, whose
    // timer is still running when the restart is asked for.
    RunSeconds(221.0f);  // past 240 s: a transition interstitial is due as well
    ASSERT_TRUE(GC::showInterstitialLost && GC::showInterstitialScenes);
    HUD::Instance()->ShowInterstitialAndLoadScene("Room");
    EXPECT_EQ(AdShows(), Strings{"Show " + HUDTest::kInter + " Generic"});
    RunSeconds(1.0f);
    EXPECT_EQ(Scene(), "Next") << "the restart waits for the answer";
    // While the restart waits for the answer no transition has begun: no flag is set and the
    // curtain has not moved.
    EXPECT_TRUE(Idle());
    ads->Raise(AdEventType::Dismissed);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Scene(), "Room");
    EXPECT_FALSE(GC::showInterstitialLost);
    EXPECT_FALSE(GC::showInterstitialScenes) << "the restart's request restarted the scenes' timer";

    Tools::LoadScene("Next");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(AdShows().size(), 1u) << "the following change shows none";
    // More than 340 s have now passed since the HUD was made, well beyond 250, so only a cancelled
    // timer explains the clear flag.
    RunSeconds(100.0f);
    EXPECT_FALSE(GC::showDelayedLoaderScenes) << "the restart cancelled the banner pause's timer";
}

TEST_F(HUDTransitionsTest, ATimeScaleOfZeroFreezesAllThreeTimers) {
    MakeHUD();
    Engine::Time::SetTimeScale(0.0f);
    RunSeconds(300.0f);
    EXPECT_FALSE(GC::showInterstitialScenes || GC::showInterstitialLost || GC::showDelayedLoaderScenes);
    Engine::Time::SetTimeScale(1.0f);
    // Game time starts counting only here: 26 s passes the 25 s timer, and 35 s more makes 61,
    // past 60 but far from 240.
    RunSeconds(26.0f);
    EXPECT_TRUE(GC::showInterstitialLost);
    EXPECT_FALSE(GC::showDelayedLoaderScenes);
    RunSeconds(35.0f);
    EXPECT_TRUE(GC::showDelayedLoaderScenes);
    EXPECT_FALSE(GC::showInterstitialScenes);
}

TEST_F(HUDTransitionsTest, TheTimersReadTheRemoteValuesWhenArmed) {
    // Set before MakeHUD, because the timers are armed when the HUD starts.
    SetRemote({{"AdsTimeScenes", "30"}, {"AdsTimeLose", "5"}, {"SceneLoaderTimeTrigger", "10"},
               {"SceneLoaderWait", "1"}});
    MakeHUD();
    // At 5.1 s the first timer has fired, at 10.1 s the second, while the one of 30 s is still
    // running.
    RunSeconds(5.1f);
    EXPECT_TRUE(GC::showInterstitialLost);
    RunSeconds(5.0f);
    EXPECT_TRUE(GC::showDelayedLoaderScenes);
    EXPECT_FALSE(GC::showInterstitialScenes);
    Tools::LoadScene("Next");
    // Closing the curtain comes on top of the one-second pause, so the old room is still active at
    // 1.3 s and the new one at 1.5 s.
    RunSeconds(1.3f);
    EXPECT_EQ(Scene(), "Room") << "a pause of one second";
    RunSeconds(0.2f);
    EXPECT_EQ(Scene(), "Next");
    RunSeconds(20.0f);
    EXPECT_TRUE(GC::showInterstitialScenes);
}

}  // namespace
