/*
 * Plays the story sequences in real scenes and checks when they end, when their voices start,
 * which scene follows and what a tap does. Tests go through Show, which loads a sequence either
 * alone or as part of the whole story, and then run frames by the second or until the scene
 * changes. Played alone, a sequence leads to a mission briefing or, for the last, to the menu. In
 * the whole story it leads to the next sequence if that has been reached. Preferences and the
 * selected mission are shared state, so the table tests restart the world for each case.
 */
#include <gtest/gtest.h>

#include "Engine/Services/Services.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/SequenceManager.h"
#include "Scripts/Utils/MissionUtils.h"
#include "tests/Scripts/UI/FrontEndFixture.h"

namespace {

class StorySequenceTest : public FrontEndTest::FrontEndFixture {
protected:
    // Runs three frames after the load so that the scene and its manager are up before the lookup.
    // Returns null if there is no manager, which the tests assert on.
    SequenceManager* Show(int number, bool full) {
        SequenceManager::Load(number, full);
        Step(3);
        auto* o = Engine::GameObject::FindGlobal("SequenceManager");
        return o ? o->GetComponent<SequenceManager>() : nullptr;
    }
    // Seconds of frames until the scene is no longer `scene` (capped).
    float SecondsUntilLeaving(const std::string& scene, float cap = 60.0f) {
        // Counts simulated time, one kFrame for each step, so the result doesn't depend on the
        // machine's speed. It is 0 if another scene is already showing, and about `cap` if the
        // scene never leaves.
        float t = 0.0f;
        while (SceneName() == scene && t < cap) {
            Step();
            t += EngineTest::WorldFixture::kFrame;
        }
        return t;
    }
};

TEST_F(StorySequenceTest, EachSequenceEndsOnItsScheduleInTheBriefingOfTheMissionThatFollows) {
    struct Case {
        int number;
        float ends;  // seconds after its start, fades of 2 s included
        const char* next;
        const char* mission;
    };
    // Sequence 1, for example, ends at 26.5 s; with 0.1 s for the overlay and a tolerance of 0.2
    // s, leaving between 26.4 and 26.8 s passes.
    const Case cases[] = {{1, 26.5f, "MissionBriefing", "OilStation"},
                          {2, 23.5f, "MissionBriefing", "Mine"},
                          {3, 17.5f, "MissionBriefing", "AmusementPark"},
                          {4, 36.5f, "Menu", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        RestartWorld();
        // Cleared so that the mission checked at the end was set by this case; otherwise the empty
        // one expected after sequence 4 could be hidden by the one sequence 3 chose.
        General::SelectedMision.clear();
        const std::string scene = "Sequence" + std::to_string(c.number);
        ASSERT_TRUE(Show(c.number, false));
        EXPECT_TRUE(Tools::GetPrefGlobalBool(scene + "Seen", false)) << "seen from its start";
        // The overlay's load takes 0.1 s and a frame or two after the end.
        EXPECT_NEAR(SecondsUntilLeaving(scene), c.ends + 0.1f, 0.2f);
        // The loop above stops as soon as the old scene is gone; these frames let the next one
        // come up before its windows are looked at.
        Step(3);
        EXPECT_EQ(SceneName(), c.next);
        EXPECT_EQ(General::SelectedMision, c.mission);
        EXPECT_EQ(Active("ComingSoonModal"), c.number == 4) << "the ending leads to the coming-soon window";
    }
}

TEST_F(StorySequenceTest, VoicesStartHalfASecondAfterTheirPictures) {
    ASSERT_TRUE(Show(2, false));
    auto* sounds = SoundsManager::Instance();
    EXPECT_TRUE(sounds->IsPlaying(MusicFx::IntroTheme));
    // The waits add up: 0.6 s, then 8.4 s, 8.6 s and 15.1 s. The second voice must therefore start
    // between 8.4 and 8.6 s, and the third must be playing at 15.1 s.
    RunSeconds(0.6f);
    EXPECT_TRUE(sounds->IsPlaying(MusicFx::Sequence2_1));
    RunSeconds(7.8f);  // 8.4 s: not yet
    EXPECT_FALSE(sounds->IsPlaying(MusicFx::Sequence2_2));
    RunSeconds(0.2f);
    EXPECT_TRUE(sounds->IsPlaying(MusicFx::Sequence2_2));
    RunSeconds(6.5f);
    EXPECT_TRUE(sounds->IsPlaying(MusicFx::Sequence2_3));
}

TEST_F(StorySequenceTest, TheFirstTapShowsTheSkipTheSecondLeavesOnceAndNoVoiceFollows) {
    SequenceManager* sequence = Show(1, false);
    ASSERT_TRUE(sequence);
    EXPECT_FALSE(Active("Next"));
    sequence->Click();
    EXPECT_TRUE(Active("Next"));
    sequence->Click();
    EXPECT_TRUE(sequence->killed);
    EXPECT_FALSE(Active("Next"));
    // The default asked for is true, so this passes only if the skip has really stored false.
    EXPECT_FALSE(Tools::GetPrefGlobalBool("OpenGameFirstTime", true));
    // Taps during the overlay's wait start no second load.
    sequence->Click();
    sequence->Click();
    // Called by hand to check that the sequence's end, coming after the skip, is ignored like the
    // extra taps.
    sequence->EndCallback();
    auto* sounds = SoundsManager::Instance();
    Step(2);
    EXPECT_FALSE(sounds->IsPlaying(MusicFx::IntroTheme));
    EXPECT_FALSE(sounds->IsPlaying(MusicFx::Sequence1_1)) << "no voice after the skip";
    RunSeconds(1.0f);
    EXPECT_EQ(SceneName(), "MissionBriefing");
    // Two more seconds in the same scene would reveal a second load that arrives late.
    RunSeconds(2.0f);
    EXPECT_EQ(SceneName(), "MissionBriefing");
}

TEST_F(StorySequenceTest, TheWholeStoryGoesOnOnlyToTheSequencesReached) {
    struct Case {
        const char* name;
        std::vector<const char*> unlocked;
        int from;
        const char* then;
    };
    // Going on depends on the mission that belongs to the next sequence: "Mine" for 2 and
    // "AmusementPark" for 3. Sequence 4 needs none, so 3 goes on even with nothing unlocked.
    const Case cases[] = {
        {"Mine locked: back to the menu", {}, 1, "Menu"},
        {"Mine unlocked: sequence 2", {"Mine"}, 1, "Sequence2"},
        {"AmusementPark locked after 2", {"Mine"}, 2, "Menu"},
        {"AmusementPark unlocked after 2", {"Mine", "AmusementPark"}, 2, "Sequence3"},
        {"3 always goes on to the ending", {}, 3, "Sequence4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWorld();
        for (const char* m : c.unlocked) MissionUtils::UnlockMission(m);
        ASSERT_TRUE(Show(c.from, true));
        EXPECT_FALSE(Tools::GetPrefGlobalBool("FullIntro", true)) << "taken when the scene starts";
        // Only the waiting matters here, so the time is dropped. The default cap of 60 s is longer
        // than any sequence.
        SecondsUntilLeaving("Sequence" + std::to_string(c.from));
        EXPECT_EQ(SceneName(), c.then);
        // Made a std::string so that the characters are compared and not the pointers.
        if (std::string(c.then) != "Menu") {
            Step();
            auto* next = Engine::GameObject::FindGlobal("SequenceManager")->GetComponent<SequenceManager>();
            EXPECT_TRUE(next->fullStory) << "the replay goes on";
            EXPECT_EQ(next->number, c.from + 1);
        }
    }
}

// The same two taps that lead from sequence 1 to the briefing when it is played alone must lead to
// the menu here, because the sequence was loaded with `full` set.
TEST_F(StorySequenceTest, ATapInTheWholeStoryGoesBackToTheMenu) {
    SequenceManager* sequence = Show(2, true);
    ASSERT_TRUE(sequence);
    sequence->Click();
    sequence->Click();
    Step(2);
    EXPECT_EQ(SceneName(), "Menu");
}

}  // namespace
