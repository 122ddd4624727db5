#pragma once

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Singletons/MusicFx.h"

// One story scene ("Sequence1" to "Sequence4"): two or three pictures with captions cross-faded on
// a fixed schedule over the intro theme, a voice line per picture. It ends in the briefing of the
// mission that follows, or, in a replay of the whole story, in the next sequence or the menu.
class SequenceManager : public Engine::Behaviour {
public:
    static constexpr int MaxSequences = 4;
    static constexpr float kFadeSeconds = 2.0f;
    static constexpr float kFirstVoiceDelay = 0.5f;
    static constexpr float kIntroThemeVolume = 0.8f;

    // The schedule of one sequence, in seconds: how long each picture is held, and each voice's
    // delay after the one before. A sequence without a third picture has neither third hold nor voice.
    struct Schedule {
        float holds[3];
        float voiceDelays[2];
        bool third;
    };
    // The schedule of sequence `number` (1 to 4); null for any other number.
    static const Schedule* ScheduleOf(int number);

    static void Describe(Engine::TypeInfo& t);
    // Shows sequence `number`: the menu music pauses, "NumberIntro" and "FullIntro" say which
    // sequence and whether the whole story is replayed, and the scene "Sequence" + number loads.
    static void Load(int number, bool fullStory);

    Engine::Ref<Engine::Image> intro0, intro1, intro2;
    Engine::Ref<Engine::Text> text0, text1, text2;
    Engine::Ref<Engine::GameObject> next;
    MusicFx sequence1 = MusicFx::Sequence1_1, sequence2 = MusicFx::Sequence1_2, sequence3 = MusicFx::Sequence1_3;
    int number = 1;
    bool fullStory = false;
    bool killed = false;

    void Awake() override;

    void Click();
    void EndCallback();
    void StartMission();
    void BackToMenu();

private:
    Engine::Routine ShowImages();
    Engine::Routine PlayVO();
    // Once the scene has chosen its way out, taps and the schedule's end are ignored, so that a
    // second tap or the last fade cannot start a second load.
    bool Leave();
    void DestroySounds();
    void LogStatus(const char* status) const;
    void PlayVoiceUnlessKilled(MusicFx voice);

    bool leaving_ = false;
};
