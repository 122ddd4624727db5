/*
 * Drives audio sources through the fixture's stepped clock, where one step is 1/30 s, and checks
 * position, state and the cues that starts leave in the audio system. The clips come from a
 * manifest that gives a length in seconds for each resource path, so playback is pure arithmetic
 * on game time. Every expected position is therefore a number of frames times 1/30 s, scaled by
 * the time scale and wrapped for loops. The later tests cover clips that do not load, a broken
 * manifest, and which sounds count as work still due.
 */
#include <string>
#include <vector>

#include "Engine/AudioClip.h"
#include "Engine/AudioSource.h"
#include "Engine/AudioSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "WorldFixture.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::AudioSystem;
using Engine::GameObject;
using EngineTest::Contains;

// Tap: 0.5 s (15 frames). Wind: 1 s. Briefing: 40 s.
constexpr const char* kClips = R"({"clips": {"Sfx/Tap": 0.5, "Mfx/Wind": 1.0, "Vfx/Bank/vo_briefing": 40}})";

class AudioSourceTest : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        WriteTemplate("Audio/clips", kClips);
    }

    // Each call creates a new object, even for a name in use, so two sources made with the default
    // name sit on two objects called SoundsManager. The clip is set after the component is added,
    // and nothing sounds until Play.
    AudioSource* MakeSource(const std::string& clip, bool loop = false, const std::string& object = "SoundsManager") {
        auto* s = GameObject::Create(object)->AddComponent<AudioSource>();
        s->clip = AudioClip::Load(clip);
        s->loop = loop;
        return s;
    }
    AudioSystem& audio() { return world().Service<AudioSystem>(); }
};

TEST_F(AudioSourceTest, SourcePlayedOnceStopsAtTheEndOfItsClipAndALoopStartsAgain) {
    AudioSource* tap = MakeSource("Sfx/Tap");
    AudioSource* wind = MakeSource("Mfx/Wind", true);
    tap->Play();
    wind->Play();
    // 14 frames are 0.467 s, just short of the 0.5 s clip; the next step is the fifteenth and ends
    // it.
    Step(14);
    EXPECT_TRUE(tap->isPlaying());
    EXPECT_NEAR(tap->time(), 14.0f / 30.0f, 1e-4);
    Step();
    EXPECT_FALSE(tap->isPlaying());
    EXPECT_FLOAT_EQ(tap->time(), 0.0f) << "a stopped source is back at the beginning";
    // With the 15 frames before, the loop has run 45 frames: 1.5 s of a 1 s clip leaves it at 0.5
    // s.
    Step(30);  // 1.5 s
    EXPECT_TRUE(wind->isPlaying());
    EXPECT_NEAR(wind->time(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(wind->length(), 1.0f);
    EXPECT_FLOAT_EQ(tap->length(), 0.5f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOnFromIt) {
    AudioSource* tap = MakeSource("Sfx/Tap");
    tap->Play();
    Step(6);
    tap->Pause();
    // 60 frames are 2 s, four times the clip's length, yet the position stays at the 6 frames (0.2
    // s) played before the pause.
    Step(60);
    EXPECT_FALSE(tap->isPlaying());
    EXPECT_TRUE(tap->isPaused());
    EXPECT_NEAR(tap->time(), 0.2f, 1e-4);
    tap->UnPause();
    // 6 + 8 = 14 frames played, so the source still runs; the single step after this is the
    // fifteenth.
    Step(8);
    EXPECT_TRUE(tap->isPlaying());
    Step();
    EXPECT_FALSE(tap->isPlaying()) << "0.3 s after the unpause";
    EXPECT_FALSE(tap->isPaused());
}

TEST_F(AudioSourceTest, GameTimeScaleZeroFreezesPlayback) {
    AudioSource* wind = MakeSource("Mfx/Wind", true);
    AudioSource* tap = MakeSource("Sfx/Tap");
    wind->Play();
    tap->Play();
    Step(3);
    Engine::Time::SetTimeScale(0.0f);
    // The 3 frames before gave 0.1 s; 90 frames at scale 0 add nothing, and the source still
    // counts as playing, unlike one that was paused itself.
    Step(90);
    EXPECT_NEAR(wind->time(), 0.1f, 1e-4);
    EXPECT_TRUE(tap->isPlaying()) << "an effect cut by the pause plays to its end afterwards";
    Engine::Time::SetTimeScale(0.5f);
    // At half speed 6 frames give 6 / 30 * 0.5 = 0.1 s, which takes the loop from 0.1 to 0.2.
    Step(6);
    EXPECT_NEAR(wind->time(), 0.2f, 1e-4);
}

TEST_F(AudioSourceTest, PlayStopAndStartPositions) {
    AudioSource* wind = MakeSource("Mfx/Wind", true);
    wind->SetTime(0.6f);  // a random start, set before playing
    wind->Play();
    // Play on a stopped source keeps the position set beforehand: 0.6 s plus 3 frames is 0.7 s.
    Step(3);
    EXPECT_NEAR(wind->time(), 0.7f, 1e-4);
    wind->Play();  // again while playing: from the beginning
    EXPECT_FLOAT_EQ(wind->time(), 0.0f);
    Step(3);
    wind->Stop();
    EXPECT_FALSE(wind->isPlaying());
    EXPECT_FLOAT_EQ(wind->time(), 0.0f);
    // The clip lasts 1 s, so 5 is cut to exactly 1; the end itself is an allowed position, even
    // for a loop.
    wind->SetTime(5.0f);
    EXPECT_FLOAT_EQ(wind->time(), 1.0f) << "held within the clip";

    // Volume is held between 0 and 1: 1.5 becomes 1 and -0.2 becomes 0.
    wind->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(wind->volume(), 1.0f);
    wind->SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(wind->volume(), 0.0f);

    wind->Play();
    wind->gameObject()->SetActive(false);
    EXPECT_FALSE(wind->isPlaying()) << "a source stops with its object";
}

TEST_F(AudioSourceTest, EveryStartIsACueUntilTaken) {
    AudioSource* tap = MakeSource("Sfx/Tap", false, "Door");
    tap->SetVolume(0.4f);
    tap->Play();
    AudioSource* wind = MakeSource("Mfx/Wind", true);
    wind->Play();
    wind->Pause();
    wind->UnPause();  // goes on: not a new start
    // TakeCues hands over the starts in the order they happened and empties the list, so a second
    // call right after returns nothing.
    auto cues = audio().TakeCues();
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].object, "Door");
    // The clip's name is the last part of its resource path.
    EXPECT_EQ(cues[0].clip, "Tap");
    EXPECT_EQ(cues[0].resourcePath, "Sfx/Tap");
    EXPECT_FLOAT_EQ(cues[0].volume, 0.4f);
    EXPECT_FALSE(cues[0].loop);
    EXPECT_EQ(cues[1].clip, "Wind");
    EXPECT_TRUE(cues[1].loop);
    EXPECT_TRUE(audio().TakeCues().empty());

    // Play on a playing source is a new start each time, so this asks for ten cues more than the
    // list holds.
    for (size_t i = 0; i < AudioSystem::kMaxCues + 10; ++i) tap->Play();
    EXPECT_EQ(audio().TakeCues().size(), AudioSystem::kMaxCues) << "cues nobody takes do not pile up";
}

TEST_F(AudioSourceTest, MissingClipsLoadAsNoneAndPlayNothing) {
    EXPECT_EQ(AudioClip::Load("Sfx/Nope"), nullptr);
    EXPECT_EQ(world().log().missCount(), 1);
    EXPECT_EQ(world().log().misses().count("clip Sfx/Nope"), 1u);
    EXPECT_EQ(AudioClip::Load("Sfx/Quiet", false), nullptr);
    EXPECT_EQ(world().log().missCount(), 1) << "a lookup allowed to find nothing is no miss";
    EXPECT_EQ(AudioClip::Load("Sfx/Tap"), AudioClip::Load("Sfx/Tap")) << "one clip per resource path";
    EXPECT_EQ(AudioClip::Load("Vfx/Bank/vo_briefing")->name(), "vo_briefing");

    // The scene names an unknown clip and a volume out of range. The component is still created:
    // its clip stays null and its volume is held to 1.
    WriteScene("Room", R"({"scene": "Room", "objects": [{"name": "Radio", "components": [
      {"type": "AudioSource", "clip": "Sfx/Gone", "volume": 3, "loop": true}]}]})");
    ASSERT_TRUE(world().LoadSceneNow("Room"));
    auto* radio = GameObject::FindGlobal("Radio")->GetComponent<AudioSource>();
    EXPECT_EQ(radio->clip, nullptr);
    EXPECT_FLOAT_EQ(radio->volume(), 1.0f);
    // Counted by name: the game's start-up hooks may miss their own data in this bare folder.
    EXPECT_EQ(world().log().misses().count("clip Sfx/Gone"), 1u);
    // Without a clip Play does nothing at all: no playing state and no cue.
    radio->Play();
    EXPECT_FALSE(radio->isPlaying());
    EXPECT_TRUE(audio().TakeCues().empty());
}

TEST_F(AudioSourceTest, BrokenManifestIsLoggedAndListsNoClip) {
    struct Case {
        const char* manifest;
        const char* expectedError;
    };
    // The three cases are a length of the wrong type, an object without the clips key and text
    // that breaks off. In the first message the place is a JSON Pointer, where a slash inside a
    // key is written ~1, so Sfx/Tap reads Sfx~1Tap.
    const std::vector<Case> cases = {
        {R"({"clips": {"Sfx/Tap": "long"}})", "/clips/Sfx~1Tap: expected the clip's length"},
        {R"({"sounds": {}})", "expected {\"clips\""},
        {R"({"clips": )", "malformed JSON"},
    };
    for (const auto& c : cases) {
        // The manifest must be in place before the first Load of the new world, and it replaces
        // the good one from SetUp.
        RestartWorld();
        WriteTemplate("Audio/clips", c.manifest);
        EXPECT_EQ(AudioClip::Load("Sfx/Tap"), nullptr);
        EXPECT_TRUE(Contains(ErrorText(), c.expectedError)) << c.manifest;
    }
}

TEST_F(AudioSourceTest, OnlyShortSoundsPlayedOnceAreWorkDue) {
    AudioSource* wind = MakeSource("Mfx/Wind", true);
    AudioSource* briefing = MakeSource("Vfx/Bank/vo_briefing");
    wind->Play();
    briefing->Play();
    EXPECT_FALSE(world().HasWorkDueWithin(3.0)) << "neither a loop nor a long voice holds the terminal back";
    AudioSource* tap = MakeSource("Sfx/Tap");
    tap->Play();
    // The tap has at most 0.5 s left, well within 3 s. Paused it has no end in sight and stops
    // counting, and after its 15 frames it is over.
    EXPECT_TRUE(world().HasWorkDueWithin(3.0));
    tap->Pause();
    EXPECT_FALSE(world().HasWorkDueWithin(3.0));
    tap->UnPause();
    Step(15);
    EXPECT_FALSE(world().HasWorkDueWithin(3.0));
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesTheOthersPlaying) {
    AudioSource* tap = MakeSource("Sfx/Tap");
    AudioSource* wind = MakeSource("Mfx/Wind", true, "Ambience");
    tap->Play();
    wind->Play();
    Engine::Destroy(tap, 0.2f);  // a removal after the clip's length, as the sound manager does it
    Step(30);
    // Destroying the component leaves its object alive, so the object is still found by name but
    // no longer has a source.
    EXPECT_EQ(GameObject::FindGlobal("SoundsManager")->GetComponent<AudioSource>(), nullptr);
    EXPECT_TRUE(wind->isPlaying());
    // 30 frames are exactly one round of the 1 s loop, which puts it back at 0.
    EXPECT_NEAR(wind->time(), 0.0f, 1e-4);
}

}  // namespace
