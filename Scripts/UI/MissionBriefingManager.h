#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/AudioClip.h"
#include "Engine/Behaviour.h"
#include "Engine/Button.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Singletons/MusicFx.h"
#include "Scripts/UI/GenericUIModal.h"

// The case file of one mission ("MissionBriefing"): title, date and text (with the report of what a
// won mission left undone), 20 progress lights with a percentage, the stamp and the medal, and the
// buttons to play or replay, restart, go on to the next mission or back to the carousel. The voice
// reads the text the first time the file is opened before and after success.
class MissionBriefingManager : public Engine::Behaviour {
public:
    static constexpr int kLights = 20;
    static constexpr int kCarrouselTapes = 13;
    static constexpr float kDuckedVolume = 0.1f;
    static constexpr float kVolumeGlide = 0.5f;
    static constexpr float kMedalFade = 2.0f;

    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::Text> missionTitle, missionDate, missionContent;
    Engine::Ref<Engine::SkeletonAnimation> stamp;
    Engine::Ref<Engine::Text> progressText, progressValue;
    std::string selectedMission;
    bool volumeChanged = false;
    int percentage = 0;
    int percentageExtras = 0;
    std::shared_ptr<const Engine::AudioClip> voiceOver;
    Engine::Ref<Engine::Button> restartButton, nextMissionButton, nextMissionButtonGreen, playButton, playButtonGray;
    std::vector<Engine::Ref<Engine::GameObject>> medals, shadows;
    std::vector<Engine::Ref<Engine::GameObject>> lights;
    Engine::Ref<GenericUIModal> exitModal;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ClickPlay();
    void ClickNextMission();
    void ClickReset();
    void ClickBack();
    void DoClickPlay() { StartGameplay(); }
    // The back key (Escape) while no window is open; the restart question takes it first.
    void OnBackKey() { ClickBack(); }

    void PlayVoiceOver();
    void RestoreVolume();
    // The voice track of that name; none when there is no such track.
    static std::optional<MusicFx> GetMusicFx(const std::string& name);
    void UpdateLeftBar();
    void UpdateLights();
    void TurnOffLights();
    void DoStampEffect();
    void DoMedalEffect();
    int GetMedalIndexByName() const;
    Engine::GameObject* GetMedalByName() const;
    Engine::GameObject* GetMedalShadowByName() const;
    void AddReportInformation();
    void StartGameplay();
    void DoClickNext();
    void UpdateIndex(const std::string& next);
    void DoRestart();

    // What Play does for `mission`, without a briefing on screen: its texts and dialogs, the
    // current mission, then its last room (when that is one of its rooms) or its first room, behind
    // the loading overlay. The runner's start of a chosen mission comes through here too.
    static void PlayMission(const std::string& mission);
    // Whether `scene` is one of the rooms of `mission`: room scenes begin with their mission's name.
    static bool IsRoomOf(const std::string& scene, const std::string& mission);

private:
    bool Success() const;
    void DestroyVoiceOver();
    // Raises the ducked menu music again now, and cancels a raise still pending.
    void RestoreVolumeNow();
    void LoadScene(const std::string& scene);
};
