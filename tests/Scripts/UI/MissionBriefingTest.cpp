/*
 * Opens the briefing scene on missions in chosen states and checks what it shows, what it stores
 * and where its buttons lead. Open writes the state as preferences and enters the scene, and
 * entering it again without changes tests what must happen only once: the stamp, the medal's fade,
 * the voice and the achievement. Pointers to scene objects are looked up again after such an
 * entry.
 */
#include <gtest/gtest.h>

#include "Engine/Image.h"
#include "Engine/Services/ServiceRegistry.h"
#include "Engine/Services/Services.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/MissionBriefingManager.h"
#include "Scripts/Utils/ToUpperCase.h"
#include "Scripts/Utils/MissionUtils.h"
#include "tests/Scripts/UI/FrontEndFixture.h"
#include "tests/Support/FakeGamesServices.h"

namespace {

class MissionBriefingTest : public FrontEndTest::FrontEndFixture {
protected:
    // The briefing of `mission` with `progress` of its total recorded, won or not, with `extras`
    // of its extras.
    void Open(const std::string& mission, float progress, bool success = false, float extras = 0.0f) {
        // Stored first because the two progress calls below name no mission: they count towards
        // the current one.
        Tools::SetPrefGlobalString("CurrentMission", mission);
        MissionUtils::UnlockMission(mission);
        // The fraction is turned into an amount of the mission's own total. The amount is added to
        // what is stored, so opening a mission again with 0 keeps its earlier progress.
        if (progress > 0) Tools::AddProgressPref("Step", progress * Tools::GetTotalMissionPrefs(mission));
        if (extras > 0) Tools::AddProgressExtraPref("Extra", extras * Tools::GetTotalMissionExrasPrefs(mission));
        if (success) Tools::SetPrefBool(mission, "SuccessProcessed", true);
        General::SelectedMision = mission;
        Enter("MissionBriefing");
    }
    static int LightsOn() {
        int on = 0;
        for (int i = 0; i < MissionBriefingManager::kLights; ++i) on += Active("Light" + std::to_string(i)) ? 1 : 0;
        return on;
    }
};

TEST_F(MissionBriefingTest, TheLeftBarShowsProgressLightsStampAndButtons) {
    struct Case {
        const char* name;
        float progress;
        bool success;
        float extras;
        const char* value;
        int lights;
        bool stamp, medal, play, replayInteractable;
    };
    // Both the percentage and the lights round down: 57.5 % shows as 57% and lights 11 of 20, and
    // the 99% cap lights 19, since 19.8 is cut. Only a recorded win reaches 100% and the twentieth
    // light. Replay takes Play's place after a win and can be pressed only while extras are left.
    const Case cases[] = {
        {"57 %", 0.575f, false, 0.0f, "57%", 11, false, false, true, false},
        {"all steps, not won: held at 99", 1.0f, false, 0.0f, "99%", 19, false, false, true, false},
        {"won with extras at 80 %", 1.0f, true, 0.8f, "100%", 20, true, false, false, true},
        {"won with every extra", 1.0f, true, 1.0f, "100%", 20, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWorld();
        Open("Mine", c.progress, c.success, c.extras);
        RunSeconds(2.5f);  // the stamp and the medal's fade
        EXPECT_EQ(TextOf("ProgressValue"), c.value);
        EXPECT_EQ(LightsOn(), c.lights);
        EXPECT_EQ(Active("Stamp"), c.stamp);
        EXPECT_EQ(Active("MedalMine"), c.medal);
        // Checked without a condition, since the shadow is on in all four rows, under a won medal
        // as well.
        EXPECT_TRUE(Active("ShadowMedalMine"));
        EXPECT_EQ(Active("Play"), c.play);
        EXPECT_EQ(Active("Replay"), !c.play);
        if (!c.play) {
            EXPECT_EQ(Interactable("Replay"), c.replayInteractable);
        }
        // These marks are stored once the stamp and the medal have been shown. A later visit then
        // shows both in their final state, which the next test checks.
        EXPECT_EQ(Tools::GetPrefBool("Mine", "ShownStamp", false), c.success);
        EXPECT_EQ(Tools::GetPrefBool("Mine", "ShownMedal", false), c.medal);
        // the report comes with a win that left extras undone, even with no line to show
        const bool report = TextOf("Content").find(Tools::GetString("report_title")) != std::string::npos;
        EXPECT_EQ(report, c.success && c.extras < 1.0f);
        EXPECT_EQ(Interactable("Next"), c.success);
    }
}

TEST_F(MissionBriefingTest, TheStampAnimatesOnceAndTheMedalFadesInOnce) {
    Open("OilStation", 1.0f, true, 1.0f);
    auto* stamp = Engine::GameObject::FindGlobal("Stamp")->GetComponent<Engine::SkeletonAnimation>();
    EXPECT_EQ(stamp->GetCurrent(0)->animationName(), "intro-1");
    auto* medal = Engine::GameObject::FindGlobal("MedalOilStation")->GetComponent<Engine::Image>();
    // Read right after entering, when the fade has barely begun. The 2.1 s that follow end just
    // past its 2 s.
    EXPECT_LT(medal->color.a, 0.5f) << "the medal fades in over 2 s";
    RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(medal->color.a, 1.0f);
    Enter("MissionBriefing");
    // Looked up again because entering the scene replaces its objects, and the earlier pointers
    // would refer to destroyed ones.
    stamp = Engine::GameObject::FindGlobal("Stamp")->GetComponent<Engine::SkeletonAnimation>();
    EXPECT_EQ(stamp->GetCurrent(0)->animationName(), "static");
    medal = Engine::GameObject::FindGlobal("MedalOilStation")->GetComponent<Engine::Image>();
    EXPECT_FLOAT_EQ(medal->color.a, 1.0f) << "shown at once the second time";
}

TEST_F(MissionBriefingTest, NothingToRestartOnAMissionNeverPlayed) {
    Open("Diner", 0.0f);
    EXPECT_FALSE(Interactable("Restart"));
    EXPECT_EQ(LightsOn(), 0);
    // The progress is still zero. A recorded last room is enough to make Restart available.
    Tools::SetPrefString("Diner", "LastScenePlayed", "DinerParking");
    Enter("MissionBriefing");
    EXPECT_TRUE(Interactable("Restart"));
}

TEST_F(MissionBriefingTest, TheLastMissionsNextWaitsForItsSuccess) {
    Open("Cruise", 0.5f);
    EXPECT_FALSE(Active("NextGreen"));
    EXPECT_FALSE(Interactable("Next"));
    // Only the win is added and the progress stays at half, so it is the win that brings up the
    // green button.
    Tools::SetPrefBool("Cruise", "SuccessProcessed", true);
    Enter("MissionBriefing");
    ASSERT_TRUE(Active("NextGreen"));
    Press("NextGreen");
    Step(2);
    // No mission follows this one, so Next leads to a story sequence instead of another briefing.
    // NumberIntro tells which one, here 4.
    EXPECT_EQ(SceneName(), "Sequence4");
    EXPECT_TRUE(Tools::GetPrefGlobalBool("Sequence4Seen", false));
    EXPECT_EQ(Tools::GetPrefGlobalInt("NumberIntro", 0), 4);
}

TEST_F(MissionBriefingTest, NextStartsTheMiddleStoryOnceAndStoresTheNextMissionsPosition) {
    MissionUtils::UnlockMission("Mine");
    Tools::SetPrefGlobalInt("CurrentCarrouselIndex", 12);  // stale: the briefing was reached without the carousel
    Open("Airport", 1.0f, true);
    Press("NextGreen");
    Step(2);
    EXPECT_EQ(SceneName(), "Sequence2");
    EXPECT_TRUE(Tools::GetPrefGlobalBool("Sequence2Seen", false));
    // The position is that of Mine itself, not one step on from the stale value, which would have
    // given 13.
    EXPECT_EQ(Tools::GetPrefGlobalInt("CurrentCarrouselIndex", -1), 5);
    EXPECT_EQ(General::SelectedMision, "Mine");
    // Open selects Airport again, undoing the move to Mine. With Sequence2Seen stored, the same
    // button now goes straight to the Mine briefing.
    Open("Airport", 0.0f, true);
    Press("NextGreen");
    Step(3);
    EXPECT_EQ(SceneName(), "MissionBriefing");
    EXPECT_EQ(TextOf("Title"), ToUpperCase::Upper(Tools::GetString("MineMissionTitle")));
}

TEST_F(MissionBriefingTest, TheVoiceOverPlaysOncePerStateAndDucksTheMenuMusicOnlyWhilePlaying) {
    Open("Swamp", 0.0f);
    auto* sounds = SoundsManager::Instance();
    ASSERT_NE(sounds->FindAudioSource("MissionContentSwamp"), nullptr);
    // Already true right after opening, so the mark is stored when the voice starts, not when it
    // ends.
    EXPECT_TRUE(Tools::GetPrefBool("Swamp", "VoiceOverContentListened", false));
    RunSeconds(0.6f);
    ASSERT_NE(sounds->FindAudioSource("MainMenu"), nullptr);
    EXPECT_NEAR(sounds->FindAudioSource("MainMenu")->volume(), 0.1f, 1e-4);
    // Leaving before the voice ends raises the music again.
    Press("Back");
    Step(2);
    EXPECT_EQ(SceneName(), "Carrousel");
    // Time for the music to climb from 0.1 back to full volume, as the same span above covered the
    // way down.
    RunSeconds(0.6f);
    EXPECT_NEAR(sounds->FindAudioSource("MainMenu")->volume(), 1.0f, 1e-4);
    Enter("MissionBriefing");
    // Leaving early cut the voice short, yet it still counts as heard.
    EXPECT_EQ(sounds->FindAudioSource("MissionContentSwamp"), nullptr) << "heard once";
    EXPECT_FALSE(MissionBriefingManager::GetMusicFx("MissionContentNowhere")) << "no other mission's voice";
}

TEST_F(MissionBriefingTest, RestartWipesTheMissionAndPlaysItsContentVoiceAgain) {
    Tools::SetPrefGlobalString("LastScenePlayedGlobal", "OilStationPlatform");
    Tools::SetPrefString("OilStation", "LastScenePlayed", "OilStationPlatform");
    Open("OilStation", 1.0f, true);
    Press("Restart");
    Step(2);
    ASSERT_TRUE(Active("GenericUIModal"));
    Press("ButtonPositive");
    Step(2);
    EXPECT_FALSE(Tools::GetPrefBool("OilStation", "SuccessProcessed", false));
    // Called without a fallback, the getter gives an optional. It must be empty, meaning the key
    // is gone.
    EXPECT_FALSE(Tools::GetPrefGlobalString("LastScenePlayedGlobal"));
    EXPECT_EQ(TextOf("ProgressValue"), "0%");
    EXPECT_EQ(LightsOn(), 0);
    EXPECT_FALSE(Active("Stamp"));
    // The restart puts the briefing back in its not-won state: the content text stands where a win
    // would put the report, and the voice belonging to that text is marked as heard.
    EXPECT_TRUE(Tools::GetPrefBool("OilStation", "VoiceOverContentListened", false));
    EXPECT_EQ(TextOf("Content"), Tools::GetString("OilStationMissionContent"));
}

TEST_F(MissionBriefingTest, PlayGoesToTheLastRoomOnlyWhenItIsOneOfTheMissions) {
    EXPECT_TRUE(MissionBriefingManager::IsRoomOf("MineZoneC", "Mine"));
    // The bare mission name is no room: something has to follow the prefix, as ZoneC does in
    // MineZoneC.
    EXPECT_FALSE(MissionBriefingManager::IsRoomOf("Mine", "Mine"));
    EXPECT_FALSE(MissionBriefingManager::IsRoomOf("OilStationPlatform", "Mine"));
    EXPECT_FALSE(MissionBriefingManager::IsRoomOf("CementeryMine", "Mine")) << "a prefix, not anywhere in the name";
    // The stored room belongs to another mission, so Play passes over it and goes to
    // OilStationPlatform.
    Tools::SetPrefString("OilStation", "LastScenePlayed", "SwampCabin");
    Open("OilStation", 0.1f);
    Press("Play");
    Settle(1.0f);
    EXPECT_EQ(SceneName(), "OilStationPlatform");
    EXPECT_EQ(Tools::GetCurrentMission(), "OilStation");
}

TEST_F(MissionBriefingTest, AChapterAchievementIsSentOnceHoweverOftenTheCompleteFileIsOpened) {
    auto& games = Engine::Services::Registry().Use(std::make_unique<TestSupport::FakeGamesServices>(world()));
    games.ChangeSignIn(true);
    Step(2);
    Open("Diner", 1.0f, true, 1.0f);
    Step(3);  // the platform confirms
    Enter("MissionBriefing");
    Enter("MissionBriefing");
    // Counts the calls by how they begin: rfind with position 0 can match only at the start of the
    // string, so whatever follows the name does not matter.
    const auto sent = std::count_if(games.calls.begin(), games.calls.end(),
                                    [](const std::string& c) { return c.rfind("UnlockAchievement", 0) == 0; });
    EXPECT_EQ(sent, 1);
}

}  // namespace
