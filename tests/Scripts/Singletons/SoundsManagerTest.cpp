/*
 * Plays clips through SoundsManager and checks the sources that result: how long they live, how
 * loud they are, and which of them pause, resume, fade or go together. The manifest gives each
 * clip a length, so removals can be timed by stepping frames with Step() and RunSeconds(). Volumes
 * are built from stored prefs: a global setting for the kind of sound, multiplied by a play factor
 * or by a level recorded under the clip's name. Destroying a source takes effect at the end of the
 * frame, which is why a Step() stands between a destroy call and the check that it is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/AudioSource.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Engine::AudioSource;

// Clip lengths of the test manifest, in seconds.
constexpr const char* kClips = R"({"clips": {
    "Sfx/Tic": 0.1, "Sfx/Wind2": 3.0, "Sfx/Crickets": 10.0, "Sfx/DrawerOpen": 0.7,
    "Mfx/MainMenu": 60.0, "Mfx/Thriller1": 90.0, "Mfx/Progress": 20.0, "Mfx/Progress_2": 20.0,
    "Mfx/Success": 8.0, "Mfx/MissionContentBank": 30.0,
    "Sfx/PoliceSiren1": 4.0, "Sfx/PoliceSiren2": 4.0, "Sfx/PoliceRadio1": 3.0, "Sfx/PoliceRadio2": 3.0,
    "Vfx/Common/vo_nope": 1.0, "Vfx/Bank/vo_guard": 1.5, "Vfx/Bank/vo_blip": 0.1}})";

class SoundsManagerTest : public ZephTest::StoreFixture {
protected:
    // The manifest is written before the first Instance() call because the manager loads its clips
    // when it is made; written later, it would miss that preload.
    void SetUp() override {
        StoreFixture::SetUp();
        WriteTemplate("Audio/clips", kClips);
        sounds = SoundsManager::Instance();
        ASSERT_NE(sounds, nullptr);
    }

    size_t Count(const std::string& name) const {
        size_t n = 0;
        for (AudioSource* s : sounds->Sources()) n += s->clip->name() == name;
        return n;
    }
    // Gives -1 when the name has no source, so a volume check fails with a clear number instead of
    // crashing on null. With several sources of the name it reports the one FindAudioSource picks,
    // the oldest.
    float VolumeOf(const std::string& name) const {
        AudioSource* s = sounds->FindAudioSource(name);
        return s ? s->volume() : -1.0f;
    }
    // Rounds to the nearest frame, because the float division can land just below a whole number
    // and a plain cast would then lose a frame.
    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }

    // After RestartWorld() the tests no longer go through this pointer; they fetch Instance()
    // again or use static calls.
    SoundsManager* sounds = nullptr;
};

TEST_F(SoundsManagerTest, TheManagerIsOnePersistentObjectThatPreloadsEveryClip) {
    EXPECT_EQ(SoundsManager::Instance(), sounds);
    EXPECT_EQ(sounds->gameObject()->name(), "SoundsManager");
    EXPECT_EQ(Engine::GameObject::FindGlobal("SoundsManager"), sounds->gameObject());
    ASSERT_NE(sounds->GetClip("Crickets"), nullptr);
    EXPECT_FLOAT_EQ(sounds->GetClip("Crickets")->length(), 10.0f);
    EXPECT_EQ(sounds->GetClip("Footsteps"), nullptr) << "a clip the manifest lacks is an empty entry";

    // A manager placed in a scene removes its own object.
    Engine::Ref<Engine::GameObject> placed(Engine::GameObject::Create("Placed"));
    placed->AddComponent<SoundsManager>();
    Step();
    EXPECT_FALSE(placed);
    EXPECT_EQ(SoundsManager::Instance(), sounds);

    // After the quit signal Instance() returns null, even though a manager had been made, so
    // callers have to check for it; the static PlayEffect below copes with that.
    world().SendApplicationQuit();
    EXPECT_TRUE(SoundsManager::applicationIsQuitting());
    EXPECT_EQ(SoundsManager::Instance(), nullptr) << "nothing is made while the application quits";
    SoundsManager::PlayEffect(SoundFx::ButtonClick);  // a button's effect meanwhile: nothing, no crash
    EXPECT_EQ(SoundsManager::Instance(), nullptr);

    RestartWorld();
    EXPECT_FALSE(SoundsManager::applicationIsQuitting()) << "a new run starts afresh";
    SoundsManager* fresh = SoundsManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Sources().empty());
}

TEST_F(SoundsManagerTest, ASourceIsRemovedAfterItsClipWithAFloorForEffectsAndMusicButNotForVoices) {
    struct Case {
        const char* what;
        const char* clip;
        std::function<void(SoundsManager&)> play;
        // Seconds from the play call to the removal. The 0.1 s Tic is held for the 0.2 s floor,
        // while the 30 s voice with a 2 s delay lasts 30 + 2 = 32 s.
        float lifetime;
    };
    const std::vector<Case> cases = {
        {"a 0.1 s effect keeps its source 0.2 s", "Tic", [](SoundsManager& s) { s.PlaySound(SoundFx::Tic); }, 0.2f},
        {"a 3 s effect", "Wind2", [](SoundsManager& s) { s.PlaySound("Wind2"); }, 3.0f},
        {"music played once", "Success", [](SoundsManager& s) { s.PlayMusic(MusicFx::Success, false); }, 8.0f},
        {"a voice: its length and the delay", "MissionContentBank",
         [](SoundsManager& s) { s.PlayVoice(s.GetClip("MissionContentBank"), 2.0f); }, 32.0f},
        {"a short voice-over keeps the floor", "vo_blip",
         [](SoundsManager& s) { s.PlayVoiceOver("Vfx/Bank/", {"vo_blip"}, 1.0f); }, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.play(*sounds);
        // The check brackets the end by one frame on either side: the source is there at Frames -
        // 1 and gone at Frames + 1.
        Step(Frames(c.lifetime) - 1);
        EXPECT_EQ(Count(c.clip), 1u);
        Step(2);
        EXPECT_EQ(Count(c.clip), 0u);
    }
}

TEST_F(SoundsManagerTest, LoopsStayAndRemovalTimersStandStillWhileTheGameClockDoes) {
    sounds->PlaySound(SoundFx::Crickets, true);
    sounds->PlaySound(SoundFx::Wind2);
    RunSeconds(1.0f);
    sounds->PauseAllAudios();
    // The removal timers follow the game clock, so the zero time scale is what holds them; the 10
    // s run below would otherwise outlast Wind2's 3 s.
    Engine::Time::SetTimeScale(0.0f);
    RunSeconds(10.0f);
    EXPECT_EQ(Count("Wind2"), 1u) << "a game pause holds the removal";
    EXPECT_TRUE(sounds->IsPlaying(SoundFx::Crickets)) << "a paused loop still counts";
    Engine::Time::SetTimeScale(1.0f);
    sounds->ResumeAllAudios();
    // One of Wind2's 3 seconds had run before the pause, so 2 seconds remain, checked again one
    // frame before and one after.
    Step(Frames(2.0f) - 1);
    EXPECT_EQ(Count("Wind2"), 1u);
    EXPECT_TRUE(sounds->FindAudioSource("Wind2")->isPlaying()) << "the cut effect plays to its end";
    Step(2);
    EXPECT_EQ(Count("Wind2"), 0u);
    RunSeconds(30.0f);
    EXPECT_EQ(Count("Crickets"), 1u);
    sounds->DestroyAudioSource(SoundFx::Crickets);
    EXPECT_TRUE(sounds->IsPlaying("Crickets")) << "the removal takes effect at the end of the frame";
    Step();
    EXPECT_FALSE(sounds->IsPlaying("Crickets"));
}

TEST_F(SoundsManagerTest, VolumeIsTheSettingTimesTheFactor) {
    struct Case {
        const char* what;
        const char* setting;  // nullptr: absent
        float value;
        std::function<void(SoundsManager&)> play;
        const char* clip;
        // Setting times factor, for example 0.5 * 0.2 = 0.1 for the effect. An absent setting
        // counts as 1.
        float expected;
    };
    const std::vector<Case> cases = {
        {"no setting: the factor", nullptr, 0, [](SoundsManager& s) { s.PlaySound(SoundFx::Tic, 0.2f); }, "Tic", 0.2f},
        {"effect", "VolumeSfx", 0.5f, [](SoundsManager& s) { s.PlaySound(SoundFx::Tic, 0.2f); }, "Tic", 0.1f},
        {"music reads its own setting", "VolumeMusic", 0.5f,
         [](SoundsManager& s) { s.PlayMusic(MusicFx::Thriller1, 0.6f, true); }, "Thriller1", 0.3f},
        {"an effect ignores the music setting", "VolumeMusic", 0.5f,
         [](SoundsManager& s) { s.PlaySound(SoundFx::Wind2); }, "Wind2", 1.0f},
        {"a briefing track sounds at the voices setting", "VolumeVoices", 0.4f,
         [](SoundsManager& s) { s.PlayVoice(MusicFx::MissionContentBank); }, "MissionContentBank", 0.4f},
        {"a voice-over: setting times volume", "VolumeVoices", 0.5f,
         [](SoundsManager& s) { s.PlayVoiceOver("Vfx/Bank/", {"vo_guard"}, 0.5f); }, "vo_guard", 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* key : {"VolumeSfx", "VolumeMusic", "VolumeVoices"}) Tools::DeletePrefsGlobalKey(key);
        if (c.setting) Tools::SetPrefGlobalFloat(c.setting, c.value);
        // Two cases play Tic, and VolumeOf reads the oldest source of a name, so the previous
        // source has to be gone before the next one starts.
        sounds->DestroyAudioSources();
        Step();
        c.play(*sounds);
        EXPECT_FLOAT_EQ(VolumeOf(c.clip), c.expected);
    }
}

TEST_F(SoundsManagerTest, ASettingsChangeRescalesByTheRecordedLevelOfEachClip) {
    Tools::SetPrefGlobalString("CurrentMission", "Bank");
    Tools::SetPrefFloat("Crickets", 0.2f);  // the room started its loop low
    sounds->PlaySound(SoundFx::Crickets, 0.2f, true);
    sounds->PlayVoiceOver("Vfx/Bank/", {"vo_guard"}, 1.0f);
    sounds->PlayMusic(MusicFx::Thriller1, true);

    // The new setting multiplies the recorded level: 0.5 * 0.2 = 0.1 for Crickets. The voice-over
    // has no record and counts as 1, giving 0.5. Voices follow this call too, although on starting
    // they read VolumeVoices.
    sounds->SetAllFxVolume(0.5f);
    EXPECT_FLOAT_EQ(VolumeOf("Crickets"), 0.1f);
    EXPECT_FLOAT_EQ(VolumeOf("vo_guard"), 0.5f);
    EXPECT_FLOAT_EQ(VolumeOf("Thriller1"), 1.0f);

    sounds->SetAllMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(VolumeOf("Thriller1"), 0.5f);
    EXPECT_FLOAT_EQ(VolumeOf("Crickets"), 0.1f);

    sounds->SetAudioVolume("Crickets", 0.7f);
    EXPECT_FLOAT_EQ(VolumeOf("Crickets"), 0.7f) << "exactly, with no setting and no level";
}

TEST_F(SoundsManagerTest, AMissionFlagThatSharesAClipsNameIsNoLevel) {
    // The mission's "Success" flag and "DrawerOpen" share the names of clips; neither mutes them.
    sounds->PlayMusic(MusicFx::Success, true);
    sounds->PlaySound(SoundFx::DrawerOpen, true);
    // Both values matter: a flag read as a number would give 0 when false and silence the clip.
    // With the flag disregarded the level stays 1, so the music ends at 1 * 0.8 = 0.8.
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        Tools::SetPrefBool("Success", flag);
        Tools::SetPrefBool("DrawerOpen", flag);
        sounds->SetAllMusicVolume(0.8f);
        sounds->SetAllFxVolume(0.6f);
        EXPECT_FLOAT_EQ(VolumeOf("Success"), 0.8f);
        EXPECT_FLOAT_EQ(VolumeOf("DrawerOpen"), 0.6f);
    }

    // A recorded level reads back after a restart, a whole one included.
    Tools::SetPrefFloat("Crickets", 0.0f);
    Tools::SetPrefFloat("Wind2", 0.25f);
    RestartWorld();
    ASSERT_TRUE(Zeph::Prefs::SetStoreKey(kStoreKey));
    // A recorded 0 is a level in its own right and must not be taken for an absent one, which
    // reads as 1.
    EXPECT_FLOAT_EQ(SoundsManager::GetBaseVolume("Crickets"), 0.0f);
    EXPECT_FLOAT_EQ(SoundsManager::GetBaseVolume("Wind2"), 0.25f);
    // The store still holds Success as a false flag from the loop above, yet it reads as 1, the
    // same as Thriller1, which has no entry.
    EXPECT_FLOAT_EQ(SoundsManager::GetBaseVolume("Success"), 1.0f);
    EXPECT_FLOAT_EQ(SoundsManager::GetBaseVolume("Thriller1"), 1.0f);
}

TEST_F(SoundsManagerTest, TheMainMenuTrackIsOnlyEverPausedByBulkControl) {
    sounds->PlayOrResumeMusic(MusicFx::MainMenu);
    sounds->PlaySound(SoundFx::Crickets, true);
    sounds->PlayMusic(MusicFx::Thriller1, true);

    sounds->PauseAllAudios();
    for (AudioSource* s : sounds->Sources()) EXPECT_TRUE(s->isPaused()) << s->clip->name();
    sounds->ResumeAllAudios();
    EXPECT_TRUE(sounds->FindAudioSource("MainMenu")->isPaused()) << "a game pause never wakes the menu music";
    EXPECT_TRUE(sounds->FindAudioSource("Crickets")->isPlaying());
    EXPECT_TRUE(sounds->FindAudioSource("Thriller1")->isPlaying());

    // Leaves the menu's source in place, still paused, so the PlayOrResumeMusic call further down
    // finds one to resume.
    sounds->DestroyAudioSources();
    Step();
    EXPECT_EQ(sounds->Sources().size(), 1u);
    EXPECT_EQ(Count("MainMenu"), 1u);

    sounds->PlayOrResumeMusic(MusicFx::MainMenu);
    EXPECT_EQ(Count("MainMenu"), 1u) << "resumed, not started again";
    EXPECT_TRUE(sounds->FindAudioSource("MainMenu")->isPlaying());
    sounds->PauseMusic(MusicFx::MainMenu);
    EXPECT_TRUE(sounds->FindAudioSource("MainMenu")->isPaused());
    EXPECT_TRUE(sounds->ResumeAudio("MainMenu"));
    EXPECT_FALSE(sounds->ResumeAudio("Thriller1"));
}

TEST_F(SoundsManagerTest, SuccessMusicRemovesTheProgressTunesButNotTheOtherWayRound) {
    sounds->PlayMusic(MusicFx::Progress, true);
    sounds->PlayMusic(MusicFx::Progress_2, true);
    // Starting Success marks the two looping progress tunes for removal, which is done by the next
    // step. Started in the opposite order, both kinds play side by side.
    ASSERT_NE(sounds->PlayMusic(MusicFx::Success, false), nullptr);
    Step();
    EXPECT_FALSE(sounds->IsPlaying(MusicFx::Progress));
    EXPECT_FALSE(sounds->IsPlaying(MusicFx::Progress_2));
    EXPECT_TRUE(sounds->IsPlaying(MusicFx::Success));

    sounds->PlayMusic(MusicFx::Progress, false);
    Step();
    EXPECT_TRUE(sounds->IsPlaying(MusicFx::Success));
    EXPECT_TRUE(sounds->IsPlaying(MusicFx::Progress));

    // Success_2 has no clip here: the tunes go all the same, and nothing starts.
    EXPECT_EQ(sounds->PlayMusic(MusicFx::Success_2, false), nullptr);
    Step();
    EXPECT_FALSE(sounds->IsPlaying(MusicFx::Progress));
    EXPECT_FALSE(sounds->IsPlaying(MusicFx::Success_2));
}

TEST_F(SoundsManagerTest, OperationsByNameActOnTheOldestSourceOrOnAllOfThem) {
    Tools::SetPrefGlobalFloat("VolumeMusic", 0.5f);
    sounds->PlaySound(SoundFx::Crickets, true);
    sounds->PlaySound(SoundFx::Crickets, true);
    const auto both = sounds->Sources();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(sounds->FindAudioSource("Crickets"), both[0]);

    // The target is 0.5 * 0.2 = 0.1, reached from 1.0 over 3 seconds, so halfway the volume must
    // lie strictly between the two. The second source keeps 1.0 because only the oldest is
    // changed.
    sounds->ChangeSmoothVolume("Crickets", 0.2f, 3.0f);
    RunSeconds(1.5f);
    EXPECT_GT(both[0]->volume(), 0.1f);
    EXPECT_LT(both[0]->volume(), 1.0f);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(both[0]->volume(), 0.1f) << "the music setting times the level, whatever the clip";
    EXPECT_FLOAT_EQ(both[1]->volume(), 1.0f);

    sounds->VolumeDownAndDestroyAudio("Crickets");
    Step(Frames(3.0f) - 2);
    EXPECT_EQ(Count("Crickets"), 2u);
    EXPECT_GT(both[0]->volume(), 0.0f);
    EXPECT_FLOAT_EQ(both[1]->volume(), 1.0f) << "only the oldest fades";
    Step(3);
    EXPECT_EQ(Count("Crickets"), 0u) << "then every source of the name goes";

    // A source removed while it fades takes the fade with it.
    sounds->PlaySound(SoundFx::Crickets, true);
    sounds->VolumeDownAndDestroyAudio("Crickets");
    Step();
    sounds->DestroyAudioSource("Crickets");
    Step();
    sounds->PlaySound(SoundFx::Crickets, true);
    // Four seconds outlasts the 3 s fade. Had its completion survived the removed source, it would
    // have destroyed this new source, which has the same name.
    RunSeconds(4.0f);
    EXPECT_EQ(Count("Crickets"), 1u) << "the first fade's completion never came";
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(SoundsManagerTest, ALoopByEffectNameStartsOnlyWhileNoneOfItsSourcesExists) {
    sounds->PlayMusic(SoundFx::Crickets, true);
    // A paused source still exists, so the second call neither adds one nor wakes it.
    sounds->PauseAudio("Crickets");
    sounds->PlayMusic(SoundFx::Crickets, true);
    EXPECT_EQ(Count("Crickets"), 1u);
    EXPECT_TRUE(sounds->FindAudioSource("Crickets")->isPaused());
}

TEST_F(SoundsManagerTest, VoiceOversComeFromTheCommonOrTheCurrentMissionsFolder) {
    Tools::SetPrefGlobalString("CurrentMission", "Bank");
    // The clip vo_guard does exist for Bank; it is the text key mission.lost.1 that yields no
    // voice.
    EXPECT_EQ(sounds->PlayVoiceOver("mission.lost.1", {"vo_guard"}), nullptr);
    EXPECT_TRUE(sounds->Sources().empty());

    // The voice for this key comes from Common although the mission is Bank; a key such as
    // guard.hello is looked up in the folder named by CurrentMission.
    auto common = sounds->PlayVoiceOver("does.not.work", {"vo_nope"});
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->resourcePath(), "Vfx/Common/vo_nope");
    auto bank = sounds->PlayVoiceOver("guard.hello", {"vo_guard"});
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->resourcePath(), "Vfx/Bank/vo_guard");
    EXPECT_EQ(sounds->PlayVoiceOver("guard.hello", {}), nullptr);

    EXPECT_EQ(sounds->PlayVoiceOver("guard.bye", {"vo_missing"}), nullptr);
    bool logged = false;
    for (auto& w : Warnings()) logged |= w == "Voice not found: Vfx/Bank/vo_missing";
    EXPECT_TRUE(logged);

    EXPECT_NE(SoundsManager::LoadVoice("Bank", "vo_guard"), nullptr);
    sounds->DestroyAllVoiceOvers();
    Step();
    EXPECT_TRUE(sounds->Sources().empty());
}

TEST_F(SoundsManagerTest, ANameWithoutAClipPlaysNothingAndSaysNothing) {
    // Compared again at the end, since absent clips are also to leave the log untouched, unlike a
    // missing voice-over, which warns.
    const size_t before = logged().size();
    sounds->PlaySound(SoundFx::Footsteps);
    sounds->PlaySound("NoSuchClip", true);
    sounds->PlayMusic(MusicFx::HeavyMetal, true);
    sounds->PlaySound(std::vector<SoundFx>{});
    sounds->PlayMusic(std::vector<SoundsManager::Clip>{});
    sounds->PlayMusicInRandomClip(MusicFx::LoopBirds, 0.0f, true);
    EXPECT_EQ(sounds->PlayVoice(MusicFx::Sequence1_1), nullptr);
    EXPECT_TRUE(sounds->Sources().empty());
    EXPECT_FALSE(sounds->IsPlaying(SoundFx::Footsteps));
    EXPECT_EQ(logged().size(), before);
}

TEST_F(SoundsManagerTest, ARandomStartPlaysFromWithinTheClip) {
    sounds->PlayMusicInRandomClip(MusicFx::Thriller1, 0.0f, true);
    AudioSource* s = sounds->FindAudioSource("Thriller1");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->volume(), 0.0f);
    // The start is random, so only the range can be checked, 0 to the clip's 90 s.
    EXPECT_GE(s->time(), 0.0f);
    EXPECT_LE(s->time(), 90.0f);
    EXPECT_TRUE(s->loop);
    EXPECT_TRUE(sounds->IsRegularMusicPlaying());
    EXPECT_TRUE(sounds->IsAudioPlaying({"Nothing", "Thriller1"}));
    EXPECT_FALSE(sounds->IsAudioPlaying({"Nothing"}));
}

TEST_F(SoundsManagerTest, TheProgressTunePlaysOncePerMissionAndPoliceSoundsStopTogether) {
    Tools::PlayProgressTune();
    Tools::PlayProgressTune();
    // The tune is picked between two clips, so the sum is checked; the second call finds the
    // ProgressTune flag set and starts nothing.
    EXPECT_EQ(Count("Progress") + Count("Progress_2"), 1u) << "one of the two tunes, once";
    EXPECT_TRUE(Tools::GetPrefBool("ProgressTune"));

    sounds->PlaySound(SoundFx::PoliceSiren1, true);
    sounds->PlaySound(SoundFx::PoliceRadio2, true);
    sounds->PlaySound(SoundFx::Wind2, true);
    Tools::DestroyPoliceSounds();
    Step();
    EXPECT_EQ(Count("PoliceSiren1") + Count("PoliceRadio2"), 0u);
    EXPECT_EQ(Count("Wind2"), 1u) << "other sounds go on";
}

TEST_F(SoundsManagerTest, ShoutOnlyOnceShoutsOncePerMission) {
    CopyRepoAsset("Prefabs/HUD");  // the shout needs the HUD's text panel
    DialogController* dialog = HUD::Instance()->dialogController.Get();
    ASSERT_NE(dialog, nullptr);
    // The first argument names the pref that marks the shout as done, the second is the text.
    Tools::ShoutOnlyOnce("SawTheRig", "rig.is.old");
    EXPECT_TRUE(dialog->Shouting);
    EXPECT_EQ(dialog->shoutText, "rig.is.old");
    // The first shout has to be over before the second call, or the two could not be told apart.
    Step(Frames(1.6f));
    EXPECT_FALSE(dialog->Shouting) << "the shout hides itself";
    Tools::ShoutOnlyOnce("SawTheRig", "rig.is.old");
    EXPECT_FALSE(dialog->Shouting) << "heard once per mission";
    EXPECT_TRUE(Tools::GetPrefBool("SawTheRig"));
}

}  // namespace
