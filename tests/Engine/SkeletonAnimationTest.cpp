/*
 * Plays a small hero skeleton frame by frame and checks which listeners hear what, in which frame
 * and in which order. SetAnimation replaces a track's entry, AddAnimation queues one behind it,
 * and an empty animation lets the track go; on success they return a handle that can be compared
 * with GetCurrent. Step advances the world by frames of 1/30 s, so a time in seconds times 30
 * gives the expected frame. Listener calls are written as text into one list, which lets a single
 * comparison cover frame, kind, track and name. Tests built on a table restart the world for each
 * row, so that frames count from the start again.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "WorldFixture.h"

namespace {

using Engine::GameObject;
using Engine::SkeletonAnimation;
using Engine::SkeletonEvent;
using Engine::TrackEntry;
using EngineTest::Contains;

// idle: 0.5 s (15 frames), "step" at 0.2 s (frame 6). wave: 1 s, "start" at 0 and "hand" at 0.5 s.
// talk: 0.3 s (9 frames).
constexpr const char* kHero = R"({
  "skeleton": "Hero",
  "animations": {
    "idle": {"duration": 0.5, "events": [{"name": "step", "time": 0.2}]},
    "wave": {"duration": 1.0, "events": [{"name": "hand", "time": 0.5}, {"name": "start", "time": 0}]},
    "talk": {"duration": 0.3}
  },
  "slots": {"Hand": {"attachment": "Shovel", "attachments": ["Shovel", "Pick"]}, "Hat": {}},
  "skins": ["default", "winter"]
})";

class SkeletonAnimationTest : public EngineTest::WorldFixture {
protected:
    // The base set-up has to run first, as the template is written into what it prepares. The file
    // outlasts RestartWorld, so rows of a table need not write it again.
    void SetUp() override {
        WorldFixture::SetUp();
        WriteTemplate("Skeletons/Hero", kHero);
    }

    SkeletonAnimation* MakeHero(const std::string& name = "Hero") {
        auto* s = GameObject::Create(name)->AddComponent<SkeletonAnimation>();
        s->skeletonData = "Skeletons/Hero";
        return s;
    }

    // Records what the skeleton's own listeners hear, as "<frame>:<kind>:<track>:<animation>[:<event>]".
    void Listen(SkeletonAnimation* s) {
        s->onComplete.Subscribe([this](TrackEntry& e) { Note("complete", e); });
        s->onEnd.Subscribe([this](TrackEntry& e) { Note("end", e); });
        s->onEvent.Subscribe([this](TrackEntry& e, const SkeletonEvent& ev) { Note("event", e, ":" + ev.name); });
    }
    // Takes the frame number at the moment of the call. A call made between two steps is noted
    // under the last frame played, as in "3:end:0:idle".
    void Note(const std::string& kind, const TrackEntry& e, const std::string& extra = "") {
        heard.push_back(std::to_string(world().clock().frameCount) + ":" + kind + ":" +
                        std::to_string(e.trackIndex()) + ":" + e.animationName() + extra);
    }

    // Filled in calling order. RestartWorld does not empty it, so a test that restarts the world
    // clears it itself.
    std::vector<std::string> heard;
};

TEST_F(SkeletonAnimationTest, CompletionsAndEventsFireInTheFrameThatReachesThem) {
    struct Case {
        const char* animation;
        bool loop;
        int frames;
        std::vector<std::string> expected;
    };
    // For the looping idle, the step comes at 0.2 s, frame 6, and the end at 0.5 s, frame 15. The
    // second round adds 15 to both, giving 21 and 30; frame 31 shows that nothing extra follows.
    const std::vector<Case> cases = {
        {"idle", false, 40, {"6:event:0:idle:step", "15:complete:0:idle"}},
        {"idle", true, 31, {"6:event:0:idle:step", "15:complete:0:idle", "21:event:0:idle:step", "30:complete:0:idle"}},
        // An event at 0 fires in the first frame, and again after each loop's completion.
        {"wave", true, 46,
         {"1:event:0:wave:start", "15:event:0:wave:hand", "30:complete:0:wave", "30:event:0:wave:start",
          "45:event:0:wave:hand"}},
    };
    for (const auto& c : cases) {
        RestartWorld();
        heard.clear();
        SkeletonAnimation* s = MakeHero();
        Listen(s);
        ASSERT_TRUE(s->SetAnimation(0, c.animation, c.loop));
        Step(c.frames);
        EXPECT_EQ(heard, c.expected) << c.animation << (c.loop ? " looping" : " once");
        // For the idle played once this is frame 40, long after its completion in frame 15, and
        // the entry must still be current.
        EXPECT_EQ(s->GetCurrent(0)->animationName(), c.animation) << "an entry played once holds its end";
    }
}

TEST_F(SkeletonAnimationTest, EntryListenersHearTheirOwnEntryBeforeTheSkeletonsListeners) {
    SkeletonAnimation* s = MakeHero();
    Listen(s);
    auto entry = s->SetAnimation(1, "talk", false);
    // Subscribed after the skeleton's own listeners, yet expected to be called before them: the
    // order does not follow from who subscribed first.
    entry->onComplete.Subscribe([this](TrackEntry& e) { Note("entry-complete", e); });
    entry->onEnd.Subscribe([this](TrackEntry& e) { Note("entry-end", e); });
    Step(9);
    s->SetAnimation(1, "idle", true);  // the replaced entry ends at once
    // Both end lines carry frame 9 because the replacement happens between steps, without waiting
    // for frame 10.
    EXPECT_EQ(heard, (std::vector<std::string>{"9:entry-complete:1:talk", "9:complete:1:talk", "9:entry-end:1:talk",
                                               "9:end:1:talk"}));
    EXPECT_TRUE(entry->hasEnded());
}

TEST_F(SkeletonAnimationTest, AddedAnimationStartsAfterItsDelayInTheTimeOfTheEntryBefore) {
    struct Case {
        const char* first;
        bool firstLoops;
        int framesBeforeAdd;
        float delay;
        float expectedStart;  // seconds after the first frame
    };
    // A delay above zero counts from the start of the entry before; zero or less counts from its
    // end, or from the end of the loop it is in. After 18 frames, 0.6 s, the idle is in its second
    // loop, which ends at 1.0 s.
    const std::vector<Case> cases = {
        {"talk", false, 0, 0.0f, 0.3f},    // at the end of the one play
        {"wave", false, 0, -0.2f, 0.8f},   // 0.2 s before the end
        {"wave", false, 0, 0.25f, 0.25f},  // 0.25 s into it, mid-frame
        {"idle", true, 0, 1.0f, 1.0f},     // 1 s into the looping entry
        {"idle", true, 18, 0.0f, 1.0f},    // at the end of the loop it is in (the second)
        {nullptr, false, 0, 0.45f, 0.45f}, // on an empty track: after the delay
    };
    for (const auto& c : cases) {
        RestartWorld();
        SkeletonAnimation* s = MakeHero();
        if (c.first) s->SetAnimation(0, c.first, c.firstLoops);
        Step(c.framesBeforeAdd);
        auto added = s->AddAnimation(0, "talk", true, c.delay);
        ASSERT_TRUE(added);
        // Tops the run up to 60 frames, so 2 s have passed however many were played before the
        // add.
        Step(60 - c.framesBeforeAdd);
        ASSERT_EQ(s->GetCurrent(0), added);
        // 2 s have passed; the added entry has played since its start, time left over within a frame included.
        EXPECT_NEAR(added->trackTime(), 2.0f - c.expectedStart, 1e-4)
            << (c.first ? c.first : "empty track") << " delay " << c.delay;
    }
}

TEST_F(SkeletonAnimationTest, QueuedEntriesFollowEachOtherAndEndTheOnesBefore) {
    SkeletonAnimation* s = MakeHero();
    Listen(s);
    s->SetAnimation(0, "talk", false);
    s->AddAnimation(0, "idle", false, 0.0f);
    // The delay refers to the entry queued last, not to the one playing: this talk starts when the
    // idle ends at 0.8 s, not at 0.3 s.
    s->AddAnimation(0, "talk", false, 0.0f);
    Step(40);
    // talk 0.3 s, idle until 0.8 s (frame 24), talk until 1.1 s (frame 33).
    EXPECT_EQ(heard, (std::vector<std::string>{"9:complete:0:talk", "9:end:0:talk", "15:event:0:idle:step",
                                               "24:complete:0:idle", "24:end:0:idle", "33:complete:0:talk"}));
}

TEST_F(SkeletonAnimationTest, EmptyAnimationLetsTheTrackGoAfterItsMixAndClearEndsAtOnce) {
    SkeletonAnimation* s = MakeHero();
    Listen(s);
    s->SetAnimation(0, "idle", true);
    s->SetAnimation(1, "talk", true);
    Step(3);
    auto empty = s->SetEmptyAnimation(0, 0.2f);
    // The idle ends as soon as it is replaced, in frame 3, although the mix has only begun.
    EXPECT_EQ(heard, (std::vector<std::string>{"3:end:0:idle"}));
    EXPECT_EQ(s->GetCurrent(0), empty);
    EXPECT_TRUE(empty->isEmptyAnimation());
    Step(5);
    EXPECT_EQ(s->GetCurrent(0), empty) << "0.17 s of a 0.2 s mix";
    // The sixth frame brings the mix to 0.2 s, so the empty entry ends in frame 9 and the track
    // has no entry left.
    Step(1);
    EXPECT_EQ(s->GetCurrent(0), nullptr);
    const std::string empty0 = std::string(":0:") + TrackEntry::kEmptyAnimation;
    EXPECT_EQ(EngineTest::CountOf(heard, "9:end" + empty0), 1u);
    auto completesEmpty = [&](const std::string& h) { return h.find("complete" + empty0) != std::string::npos; };
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), completesEmpty), 0) << "an empty animation does not complete";

    // With no mix the track is empty after the next frame; a clear empties it at once and drops the queue.
    s->SetAnimation(0, "idle", true);
    s->SetEmptyAnimation(0, 0.0f);
    Step();
    EXPECT_EQ(s->GetCurrent(0), nullptr);
    heard.clear();
    // Queued behind the talk that has been looping on track 1 since the beginning, so the clear
    // meets one playing entry and one waiting.
    s->AddAnimation(1, "idle", true, 0.1f);
    s->ClearTrack(1);
    // Only the talk is heard ending. The queued idle never started, so it has no end to report.
    EXPECT_EQ(heard, (std::vector<std::string>{"10:end:1:talk"}));
    EXPECT_EQ(s->GetCurrent(1), nullptr);
    Step(30);
    EXPECT_EQ(s->GetCurrent(1), nullptr) << "the queued idle never starts";
    EXPECT_EQ(heard.size(), 1u);

    s->SetAnimation(2, "idle", true);
    s->SetAnimation(4, "talk", true);
    s->ClearTracks();
    for (int track = 0; track < SkeletonAnimation::kTrackCount; ++track) EXPECT_EQ(s->GetCurrent(track), nullptr);
    // One line from the earlier clear plus one each for tracks 2 and 4; clearing tracks without an
    // entry adds nothing.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(SkeletonAnimationTest, TimeScalesOfTheEntryTheSkeletonAndTheGameMultiply) {
    struct Case {
        float entryScale;
        float skeletonScale;
        float gameScale;
        int expectedCompleteFrame;  // -1: not within 60 frames
    };
    // The idle needs 15 frames at full speed, divided by the product of the three scales. At 2
    // that is 7.5, so it completes in frame 8; at 0.5 it is 30; a zero anywhere means it never
    // completes.
    const std::vector<Case> cases = {
        {1.0f, 1.0f, 1.0f, 15}, {0.5f, 1.0f, 1.0f, 30}, {1.0f, 0.5f, 1.0f, 30},
        {2.0f, 1.0f, 1.0f, 8},  {1.0f, 1.0f, 0.5f, 30}, {0.0f, 1.0f, 1.0f, -1},
        {1.0f, 0.0f, 1.0f, -1}, {1.0f, 1.0f, 0.0f, -1},
    };
    for (const auto& c : cases) {
        RestartWorld();
        SkeletonAnimation* s = MakeHero();
        s->timeScale = c.skeletonScale;
        Engine::Time::SetTimeScale(c.gameScale);
        auto entry = s->SetAnimation(0, "idle", false);
        // Set after the animation but before the first step, so the scale covers the whole play.
        entry->timeScale = c.entryScale;
        int completed = -1;
        entry->onComplete.Subscribe([&](TrackEntry&) { completed = static_cast<int>(world().clock().frameCount); });
        Step(60);
        EXPECT_EQ(completed, c.expectedCompleteFrame)
            << "entry " << c.entryScale << " skeleton " << c.skeletonScale << " game " << c.gameScale;
    }
}

TEST_F(SkeletonAnimationTest, SettingTheTrackTimeSkipsWhatLiesBetween) {
    SkeletonAnimation* s = MakeHero();
    Listen(s);
    auto entry = s->SetAnimation(0, "idle", true);
    // 1.3 s is two full loops of 0.5 s plus 0.3 s. The jump passes two completions and three
    // steps, and none of them may be heard.
    entry->SetTrackTime(1.3f);  // the third loop, past its step
    EXPECT_FLOAT_EQ(entry->animationTime(), 0.3f);
    Step(6);                    // 1.5 s: the third loop ends
    EXPECT_EQ(heard, (std::vector<std::string>{"6:complete:0:idle"}));
}

TEST_F(SkeletonAnimationTest, UnknownNamesAndTracksAreLoggedAndChangeNothing) {
    SkeletonAnimation* s = MakeHero();
    auto idle = s->SetAnimation(0, "idle", true);
    // A refused call returns null and must leave both the current entry and the queue as they
    // were.
    EXPECT_EQ(s->SetAnimation(0, "dance", false), nullptr);
    EXPECT_EQ(s->AddAnimation(0, "jump", false, 0.0f), nullptr);
    EXPECT_EQ(s->SetAnimation(5, "idle", false), nullptr);
    EXPECT_EQ(s->SetEmptyAnimation(-1, 0.0f), nullptr);
    EXPECT_EQ(s->GetCurrent(0), idle);
    // Frame 15 ends the first loop, which is when an entry queued with no delay would take over.
    // Sixteen frames go just past it.
    Step(16);
    EXPECT_EQ(s->GetCurrent(0), idle) << "nothing was queued";
    EXPECT_TRUE(Contains(ErrorText(), "skeleton \"Hero\" has no animation \"dance\""));
    EXPECT_TRUE(Contains(ErrorText(), "has no animation \"jump\""));
    EXPECT_TRUE(Contains(ErrorText(), "no track 5"));
    EXPECT_TRUE(Contains(ErrorText(), "no track -1"));

    EXPECT_FALSE(s->SetAttachment("Hand", "Sword"));
    EXPECT_FALSE(s->SetAttachment("Tail", "Shovel"));
    EXPECT_FALSE(s->SetSkin("summer"));
    EXPECT_TRUE(Contains(ErrorText(), "slot \"Hand\" has no attachment \"Sword\""));
    EXPECT_TRUE(Contains(ErrorText(), "has no slot \"Tail\""));
    EXPECT_TRUE(Contains(ErrorText(), "has no skin \"summer\""));
    // An unknown name inside a file that was found counts as an error, not as a miss.
    EXPECT_EQ(world().log().missCount(), 0);
}

// The two components share one data name, which shows that a missing file is counted once and not
// once per component.
TEST_F(SkeletonAnimationTest, MissingOrMalformedDataIsReportedOnceAndEveryCallIsALoggedNoOp) {
    struct Case {
        const char* file;  // nullptr: no file
        const char* expectedError;
        int expectedMisses;
    };
    // The row without a file has to come first, because the template written by a later row stays
    // for the rows after it. Expected paths are JSON Pointers, in which a slash within a key is
    // written "~1": "Icons/in" becomes "Icons~1in".
    const std::vector<Case> cases = {
        {nullptr, "no skeleton data (\"Skeletons/Ghost\") for the animation \"idle\"", 1},
        {R"({"skeleton": "Ghost", "animations": {"idle": {"duration": -1}}})", "/animations/idle/duration", 0},
        {R"({"skeleton": "Ghost", "animations": {"Icons/in": {"duration": 1, "events": [{"name": "x", "time": 2}]}}})",
         "/animations/Icons~1in/events/0/time: the event comes after the end", 0},
        {R"({"skeleton": "Ghost", "animations": {}, "bones": []})", "/bones: unknown key", 0},
        {R"({"skeleton": "Ghost", "animations": {},
             "slots": {"Hand": {"attachment": "Axe", "attachments": ["Pick"]}}})",
         "/slots/Hand/attachment: not one of the slot's", 0},
        {"{\"skeleton\": ", "malformed JSON", 0},
    };
    for (const auto& c : cases) {
        RestartWorld();
        if (c.file) WriteTemplate("Skeletons/Ghost", c.file);
        auto* a = GameObject::Create("GhostA")->AddComponent<SkeletonAnimation>();
        auto* b = GameObject::Create("GhostB")->AddComponent<SkeletonAnimation>();
        a->skeletonData = b->skeletonData = "Skeletons/Ghost";
        EXPECT_EQ(a->SetAnimation(0, "idle", true), nullptr);
        EXPECT_EQ(b->SetAnimation(0, "idle", true), nullptr);
        EXPECT_FALSE(a->SetAttachment("Hand", "Pick"));
        a->ClearTracks();
        // Frames must also pass without trouble while the components have no usable data.
        Step(3);
        EXPECT_TRUE(Contains(ErrorText(), c.expectedError)) << (c.file ? c.file : "no file");
        EXPECT_EQ(world().log().missCount(), c.expectedMisses) << "a file is looked for once per run";
    }
}

TEST_F(SkeletonAnimationTest, ListenerMaySetTheNextAnimationOnItsOwnTrack) {
    // The room idiom: an idle played once, and when an idle completes the character talks.
    SkeletonAnimation* s = MakeHero();
    Listen(s);
    // Subscribed after Listen, so the completion is noted before this listener replaces the entry
    // and causes the end line.
    s->onComplete.Subscribe([s](TrackEntry& e) {
        // Without the test for the name, the talk's own completion would set the talk again, and
        // it would repeat.
        if (e.animationName() == "idle") s->SetAnimation(e.trackIndex(), "talk", false);
    });
    s->SetAnimation(0, "idle", false);
    Step(30);
    // The talk is set in frame 15 and lasts 9 frames, so it completes in frame 24.
    EXPECT_EQ(heard, (std::vector<std::string>{"6:event:0:idle:step", "15:complete:0:idle", "15:end:0:idle",
                                               "24:complete:0:talk"}));
    EXPECT_EQ(s->GetCurrent(0)->animationName(), "talk");
}

// Counts completions through a listener bound to the component itself, so that a test can destroy
// the listening object while the skeleton plays on.
class SkeletonWatcher : public Engine::Behaviour {
public:
    int completions = 0;
    void Watch(SkeletonAnimation* s) {
        s->onComplete.Subscribe(Engine::Bind(this, &SkeletonWatcher::OnComplete));
    }
    void OnComplete(TrackEntry&) { ++completions; }
};
ENGINE_REGISTER_COMPONENT(SkeletonWatcher);

TEST_F(SkeletonAnimationTest, DestroyedSkeletonOrListenerOwnerHearsNothingMore) {
    SkeletonAnimation* s = MakeHero();
    auto* room = GameObject::Create("Room")->AddComponent<SkeletonWatcher>();
    room->Watch(s);
    int heardBySkeletonListener = 0;
    s->onComplete.Subscribe([&](TrackEntry&) { ++heardBySkeletonListener; });
    auto entry = s->SetAnimation(0, "idle", true);
    // A listener holding its own entry would keep it alive forever if listeners outlived the entry's end.
    entry->onEvent.Subscribe([entry](TrackEntry&, const SkeletonEvent&) {});

    Step(15);
    EXPECT_EQ(room->completions, 1);
    // The watcher goes after the first completion. The plain lambda stays subscribed and shows
    // that the second one, in frame 30, still fires.
    Engine::Destroy(room->gameObject());
    Step(15);
    EXPECT_EQ(heardBySkeletonListener, 2) << "the skeleton goes on";

    Engine::Destroy(s->gameObject());
    // Long enough for several more completions if the skeleton were still playing.
    Step(60);
    EXPECT_EQ(heardBySkeletonListener, 2);
    EXPECT_EQ(entry->animationName(), "idle") << "a handle stays readable after its skeleton is gone";
    // Destroy takes effect at the end of a frame, so the entry still plays frame 31 and stops at
    // 31/30 s.
    EXPECT_NEAR(entry->trackTime(), 31.0f / 30.0f, 1e-4) << "and no longer advances after its last frame";
}

TEST_F(SkeletonAnimationTest, ListenerThatDestroysTheSkeletonEndsTheFrameCleanly) {
    SkeletonAnimation* s = MakeHero();
    int completions = 0;
    s->onComplete.Subscribe([&](TrackEntry& e) {
        ++completions;
        Engine::Destroy(s->gameObject());
        s->SetAnimation(e.trackIndex(), "talk", true);  // still usable until the end of the frame
    });
    s->SetAnimation(0, "idle", false);
    // Both tracks complete in frame 15. The listener destroys the skeleton at the first
    // completion, and the second must still be delivered in that frame, which makes two.
    s->SetAnimation(1, "idle", false);
    // The looping talk set by the listener would complete from frame 24 on. A count still at 2
    // after 40 frames shows that it never got there.
    Step(40);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(GameObject::FindGlobal("Hero"), nullptr);
}

TEST_F(SkeletonAnimationTest, InactiveSkeletonHoldsItsTracks) {
    SkeletonAnimation* s = MakeHero();
    auto entry = s->SetAnimation(0, "idle", true);
    Step(3);
    s->gameObject()->SetActive(false);
    Step(30);
    // Only the three frames before the pause count, 0.1 s; the 30 inactive ones add nothing, and
    // nothing is caught up later.
    EXPECT_NEAR(entry->trackTime(), 0.1f, 1e-4);
    s->gameObject()->SetActive(true);
    Step(3);
    EXPECT_NEAR(entry->trackTime(), 0.2f, 1e-4);
}

TEST_F(SkeletonAnimationTest, SlotsSkinsAndTheStartingAnimationComeFromTheFiles) {
    WriteScene("Stage", R"({"scene": "Stage", "objects": [
      {"name": "Hero", "components": [{"type": "SkeletonAnimation", "skeletonData": "Skeletons/Hero",
        "animationName": "wave", "loop": false, "timeScale": 2, "color": [1, 1, 1, 0.5]}]}]})");
    ASSERT_TRUE(world().LoadSceneNow("Stage"));
    auto* s = GameObject::FindGlobal("Hero")->GetComponent<SkeletonAnimation>();
    // The animation named in the scene is already playing when the load returns, before any frame
    // has been stepped.
    ASSERT_NE(s->GetCurrent(0), nullptr);
    EXPECT_EQ(s->GetCurrent(0)->animationName(), "wave");
    EXPECT_FALSE(s->GetCurrent(0)->loop);
    // The skeleton's alpha is the fourth number of the colour in the scene.
    EXPECT_FLOAT_EQ(s->alpha(), 0.5f);
    Step(15);
    EXPECT_TRUE(s->GetCurrent(0)->IsComplete()) << "1 s at twice the speed";

    EXPECT_EQ(s->GetAttachment("Hand"), "Shovel");
    // The Hat slot names no attachment in the data, so its setup state is the empty text, and that
    // is also what the reset below returns it to.
    EXPECT_EQ(s->GetAttachment("Hat"), "");
    EXPECT_EQ(s->skin(), "default");
    EXPECT_TRUE(s->SetAttachment("Hand", "Pick"));
    EXPECT_TRUE(s->SetAttachment("Hat", "Cap")) << "a slot without a list takes any attachment";
    EXPECT_TRUE(s->SetSkin("winter"));
    EXPECT_EQ(s->GetAttachment("Hand"), "Pick");
    s->SetToSetupPose();
    EXPECT_EQ(s->GetAttachment("Hand"), "Shovel");
    EXPECT_EQ(s->GetAttachment("Hat"), "");
    EXPECT_EQ(s->skin(), "winter") << "the setup pose is about slots";
    // Values above 1 are cut down to 1.
    s->SetAlpha(1.7f);
    EXPECT_FLOAT_EQ(s->alpha(), 1.0f);
}

TEST_F(SkeletonAnimationTest, AnAnimationPlayedOnceIsWorkDueUntilItCompletes) {
    SkeletonAnimation* s = MakeHero();
    s->SetAnimation(0, "idle", true);
    EXPECT_FALSE(world().HasWorkDueWithin(3.0)) << "a loop never holds the terminal back";
    s->SetAnimation(1, "wave", false);
    // The wave has 1 s left to play, so it falls due within 3 s but not within 0.5 s.
    EXPECT_TRUE(world().HasWorkDueWithin(3.0));
    EXPECT_FALSE(world().HasWorkDueWithin(0.5));
    Engine::Time::SetTimeScale(0.0f);
    EXPECT_FALSE(world().HasWorkDueWithin(3.0)) << "nothing comes due while game time stands still";
    Engine::Time::SetTimeScale(1.0f);
    // Thirty frames complete the wave. Its entry still holds the track, but only the loop on track
    // 0 plays on, and that does not count as work.
    Step(30);
    EXPECT_FALSE(world().HasWorkDueWithin(3.0));
}

}  // namespace
