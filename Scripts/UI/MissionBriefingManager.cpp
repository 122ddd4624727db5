/*
 * Shows one mission's file and leads into the mission, on to the next or back to the carousel.
 * Awake fixes the mission for the life of the scene, Start fills in the texts, and UpdateLeftBar
 * derives lights, stamp, medal and button states from the stored progress. The voice-over lowers
 * the menu music, and volumeChanged records that it still has to be raised, so each way out must
 * restore it or take that over. Restart erases the mission's preferences and runs the same display
 * steps again in place.
 */
#include "Scripts/UI/MissionBriefingManager.h"

#include <cmath>

#include "Engine/Image.h"
#include "Engine/SceneManager.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/SequenceManager.h"
#include "Scripts/UI/WindowStack.h"
#include "Scripts/Utils/MissionUtils.h"
#include "Scripts/Utils/Tools.h"
#include "Scripts/Utils/ToUpperCase.h"

ENGINE_REGISTER_COMPONENT(MissionBriefingManager);

namespace {

// ChangeSmoothVolume takes the music by this name, while the play and pause calls use
// MusicFx::MainMenu.
constexpr const char* kMenuMusic = "MainMenu";

void TapeClick() { SoundsManager::PlayEffect(SoundFx::TapeClick1); }

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// The element named `name`, else the first one (null for an empty list).
Engine::GameObject* Named(const std::vector<Engine::Ref<Engine::GameObject>>& list, const std::string& name) {
    // Empty slots are passed over in the search, but the fallback returns the first slot as it is.
    // The result can therefore be null even for a list that is not empty, and callers test it.
    for (const auto& o : list)
        if (o && o->name() == name) return o.Get();
    return list.empty() ? nullptr : list.front().Get();
}

}  // namespace

// RestoreVolume is listed as an operation besides the buttons' handlers; PlayVoiceOver schedules
// it by that same name, so the strings have to stay alike.
void MissionBriefingManager::Describe(Engine::TypeInfo& t) {
    t.Field("missionTitle", &MissionBriefingManager::missionTitle);
    t.Field("missionDate", &MissionBriefingManager::missionDate);
    t.Field("missionContent", &MissionBriefingManager::missionContent);
    t.Field("stamp", &MissionBriefingManager::stamp);
    t.Field("progressText", &MissionBriefingManager::progressText);
    t.Field("progressValue", &MissionBriefingManager::progressValue);
    t.Field("restartButton", &MissionBriefingManager::restartButton);
    t.Field("nextMissionButton", &MissionBriefingManager::nextMissionButton);
    t.Field("nextMissionButtonGreen", &MissionBriefingManager::nextMissionButtonGreen);
    t.Field("playButton", &MissionBriefingManager::playButton);
    t.Field("playButtonGray", &MissionBriefingManager::playButtonGray);
    t.Field("medals", &MissionBriefingManager::medals);
    t.Field("shadows", &MissionBriefingManager::shadows);
    t.Field("lights", &MissionBriefingManager::lights);
    t.Operation("ClickPlay", &MissionBriefingManager::ClickPlay);
    t.Operation("ClickNextMission", &MissionBriefingManager::ClickNextMission);
    t.Operation("ClickReset", &MissionBriefingManager::ClickReset);
    t.Operation("ClickBack", &MissionBriefingManager::ClickBack);
    t.Operation("DoClickPlay", &MissionBriefingManager::DoClickPlay);
    t.Operation("RestoreVolume", &MissionBriefingManager::RestoreVolume);
}

void MissionBriefingManager::Awake() {
    HUD::DestroyIfExists();
    // From here on a game counts as started: the menu's New Game asks before erasing, and its
    // Missions button opens the carousel instead of the intro.
    Tools::SetPrefGlobalBool(PrefsKeys::NewGame, false);
    volumeChanged = false;
    if (MenuController* menu = MenuController::Instance()) menu->HideLoading();
    // Nothing is selected when the carousel was left through ClickBack, which clears the choice,
    // or when no scene has set one; then the current mission is used.
    if (General::SelectedMision.empty()) General::SelectedMision = Tools::GetCurrentMission();
    // A copy, because DoClickNext and ClickBack change the global selection while this scene is
    // still alive.
    selectedMission = General::SelectedMision;
}

void MissionBriefingManager::Start() {
    const std::string& m = selectedMission;
    // Read before the texts, since the test for the report below depends on it. UpdateLeftBar
    // reads it again later.
    percentageExtras = Tools::GetMissionExtrasPercentage(m);
    SetText(missionTitle, ToUpperCase::Upper(Tools::GetString(m + "MissionTitle")));
    if (Success()) {
        SetText(missionContent, Tools::GetString(m + "MissionContentSuccess"));
        // The report is appended to the success text, so that text must already be in place. With
        // all extras found there is nothing left to report.
        if (percentageExtras < 100) AddReportInformation();
    } else {
        SetText(missionContent, Tools::GetString(m + "MissionContent"));
    }
    SetText(missionDate, Tools::GetString(m + "MissionDate"));
    WindowStack::SetSceneHandler(this, Engine::Bind(this, &MissionBriefingManager::OnBackKey));
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayOrResumeMusic(MusicFx::MainMenu);
    PlayVoiceOver();
    UpdateLeftBar();
}


void MissionBriefingManager::OnDestroy() {
    // Whichever way the file is left, the menu music does not stay ducked.
    RestoreVolumeNow();
}

bool MissionBriefingManager::Success() const {
    // Read from the store on each call rather than cached, so after DoRestart has erased the
    // mission's preferences the same call follows the new state.
    return Tools::GetPrefBool(selectedMission, PrefsKeys::SuccessProcessed, false);
}

void MissionBriefingManager::AddReportInformation() {
    if (missionContent) missionContent->text += Tools::GetReportInformation(selectedMission);
}

// The voice-over.

std::optional<MusicFx> MissionBriefingManager::GetMusicFx(const std::string& name) { return MusicFxNamed(name); }

void MissionBriefingManager::PlayVoiceOver() {
    const bool success = Success();
    // Each text has its own flag, so a mission can speak twice: once for the briefing and once
    // after its success.
    const char* flag = success ? PrefsKeys::VoiceOverSuccessListened : PrefsKeys::VoiceOverContentListened;
    if (Tools::GetPrefBool(selectedMission, flag, false)) return;
    // Marked as listened before the track is looked up, so a mission without one is not looked up
    // again at each visit.
    Tools::SetPrefBool(selectedMission, flag, true);
    // A mission without its own track has no voice-over (rather than another mission's).
    auto track = GetMusicFx((success ? "MissionSuccess" : "MissionContent") + selectedMission);
    SoundsManager* sounds = SoundsManager::Instance();
    if (!track || !sounds) return;
    // Nothing is lowered until both a track and a sound manager are there; otherwise the music
    // would go down with no voice to bring it back.
    sounds->ChangeSmoothVolume(kMenuMusic, kDuckedVolume, kVolumeGlide);
    volumeChanged = true;
    voiceOver = sounds->PlayVoice(*track);
    // A restore still pending from an earlier voice would raise the music in the middle of this
    // one, as after a restart during playback. If no voice could be started, the delay is 0 and
    // the music comes back right away.
    CancelInvoke("RestoreVolume");
    Invoke("RestoreVolume", voiceOver ? voiceOver->length() : 0.0f);
}

void MissionBriefingManager::RestoreVolume() {
    // Asks for the existing manager only, because this can run from OnDestroy while the scene is
    // being taken down.
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->ChangeSmoothVolume(kMenuMusic, 1.0f, kVolumeGlide);
    volumeChanged = false;
}

void MissionBriefingManager::RestoreVolumeNow() {
    CancelInvoke("RestoreVolume");
    // Does nothing to the volume unless it was lowered here, so calling it twice, once on leaving
    // and once from OnDestroy, does no harm.
    if (volumeChanged) RestoreVolume();
}

void MissionBriefingManager::DestroyVoiceOver() {
    if (!voiceOver) return;
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSource(voiceOver->name());
}

// The left bar: progress, lights, stamp, medal and the buttons' states.

void MissionBriefingManager::UpdateLeftBar() {
    // The order inside matters for a failure: an exception ends the update at that point, and what
    // comes after it is left out.
    try {
        const std::string& m = selectedMission;
        percentageExtras = Tools::GetMissionExtrasPercentage(m);
        percentage = Tools::GetMissionPercentage(m);
        const bool success = Success();
        // Success alone gives the stamp; success with all extras also gives the medal and disables
        // the gray play button, as there is nothing left to play for.
        const bool complete = success && percentageExtras >= 100;
        const std::string lastScene = Tools::GetPrefString(m, PrefsKeys::LastScenePlayed, "");
        const std::string next = MissionUtils::GetNextMission(m);
        // The last mission is its own next: its Next (the ending) waits for its success.
        const bool nextOpen = MissionUtils::IsMissionUnlocked(next) && (next != m || success);
        // Exactly one of each pair is shown: the green or the plain next button, and the normal or
        // the gray play button.
        SetShown(nextMissionButtonGreen, nextOpen);
        SetShown(nextMissionButton, !nextOpen);
        SetShown(playButton, !success);
        SetShown(playButtonGray, success);
        SetInteractable(playButtonGray, !complete);
        if (success) {
            SetText(progressText, Tools::GetString("mission_complete"));
            SetText(progressValue, "100%");
            if (stamp) stamp->gameObject()->SetActive(true);
            // The first visit after success plays the stamp's intro, and DoStampEffect then deals
            // with the medal too. Later visits show the stamp still, and the medal appears here,
            // faded in only the first time.
            if (!Tools::GetPrefBool(m, PrefsKeys::ShownStamp, false)) {
                Tools::SetPrefBool(m, PrefsKeys::ShownStamp, true);
                DoStampEffect();
            } else {
                if (stamp) stamp->SetAnimation(0, "static", false);
                if (percentageExtras >= 100) {
                    if (Tools::GetPrefBool(m, PrefsKeys::ShownMedal, false)) {
                        if (auto* medal = GetMedalByName()) medal->SetActive(true);
                    } else {
                        Tools::SetPrefBool(m, PrefsKeys::ShownMedal, true);
                        DoMedalEffect();
                    }
                }
            }
        } else {
            if (stamp) stamp->gameObject()->SetActive(false);
            SetText(progressText, Tools::GetString("progress"));
            // Holds the display at 99% until success is recorded, so a stored 100 without success
            // does not read as finished. The lights below use the lowered value as well.
            percentage = std::min(percentage, 99);
            SetText(progressValue, std::to_string(percentage) + "%");
        }
        SetInteractable(restartButton, true);
        SetInteractable(nextMissionButton, success);
        if (auto* shadow = GetMedalShadowByName()) shadow->SetActive(true);
        UpdateLights();
        if (complete) Achievements::UpdateChapterFinished(m);
        else if (percentage == 0 && lastScene.empty()) SetInteractable(restartButton, false);
        Achievements::UpdateGameFinished();
    } catch (const std::exception&) {
        // The bar keeps what it had reached.
    }
}

void MissionBriefingManager::UpdateLights() {
    size_t on = lights.size();
    // Rounds down, so a light comes on only when its full share is reached: with 10 lights, 45%
    // gives 4.5 and lights 4. On success the whole list is lit.
    if (percentage < 100 && !Success())
        on = static_cast<size_t>(std::floor(static_cast<float>(percentage) / 100.0f * static_cast<float>(kLights)));
    // Only switches lights on. When the progress can drop, TurnOffLights has to run first, as
    // DoRestart does.
    for (size_t i = 0; i < on && i < lights.size(); ++i)
        if (lights[i]) lights[i]->SetActive(true);
}

void MissionBriefingManager::TurnOffLights() {
    for (size_t i = 0; i < lights.size() && i < static_cast<size_t>(kLights); ++i)
        if (lights[i]) lights[i]->SetActive(false);
}

void MissionBriefingManager::DoStampEffect() {
    const bool shownMedal = Tools::GetPrefBool(selectedMission, PrefsKeys::ShownMedal, false);
    if (stamp) stamp->SetAnimation(0, "intro-1", false);
    if (percentageExtras >= 100 && !shownMedal) {
        // Recorded before the effect starts, so the next update shows the medal at once instead of
        // fading it in again.
        Tools::SetPrefBool(selectedMission, PrefsKeys::ShownMedal, true);
        DoMedalEffect();
    }
}

void MissionBriefingManager::DoMedalEffect() {
    const int index = GetMedalIndexByName();
    // The index falls back to 0 when no name matches, so an empty list gives 0 >= 0 and returns
    // here, and an empty slot is caught by the second test.
    if (index >= static_cast<int>(medals.size()) || !medals[index]) return;
    Engine::GameObject* medal = medals[index].Get();
    auto* image = medal->GetComponent<Engine::Image>();
    // Made transparent before it is activated; the other way round it could appear at full
    // strength before the fade. Without an image the medal simply appears.
    if (image) image->color.a = 0.0f;
    medal->SetActive(true);
    if (image) Engine::Tweens::FadeImage(image, 1.0f, kMedalFade);
}

int MissionBriefingManager::GetMedalIndexByName() const {
    // Same rule as Named: the matching name, else the first slot. Here the index is needed so that
    // the slot itself can be tested.
    for (size_t i = 0; i < medals.size(); ++i)
        if (medals[i] && medals[i]->name() == "Medal" + selectedMission) return static_cast<int>(i);
    return 0;
}

Engine::GameObject* MissionBriefingManager::GetMedalByName() const { return Named(medals, "Medal" + selectedMission); }

Engine::GameObject* MissionBriefingManager::GetMedalShadowByName() const {
    return Named(shadows, "ShadowMedal" + selectedMission);
}

// Play, next, restart and back.

void MissionBriefingManager::ClickPlay() {
    TapeClick();
    // With everything found, playing again gives way to the next mission. Success with extras
    // still open goes back into the same mission.
    if (Success() && percentageExtras >= 100) DoClickNext();
    else StartGameplay();
}

bool MissionBriefingManager::IsRoomOf(const std::string& scene, const std::string& mission) {
    // The scene name must begin with the mission's name and be longer than it. For mission "Bank",
    // "BankVault" passes, while "Bank" itself and "OldBank" do not. An empty mission would be a
    // prefix of everything, so it is refused first.
    return !mission.empty() && scene.size() > mission.size() && scene.compare(0, mission.size(), mission) == 0;
}

void MissionBriefingManager::PlayMission(const std::string& mission) {
    LocalizationManager::Reload(mission);
    if (SoundsManager* sounds = SoundsManager::Existing()) {
        sounds->DestroyAudioSources();
        // Raised before it is paused, so that the menu music is not left at the lowered volume
        // when it is resumed later.
        sounds->ChangeSmoothVolume(kMenuMusic, 1.0f, kVolumeGlide);
        sounds->PauseMusic(MusicFx::MainMenu);
    }
    General::ReturningItem = false;
    General::SelectedMision = mission;
    const auto lastScene = Tools::GetPrefStringByMission(mission, PrefsKeys::LastScenePlayed);
    Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, mission);
    std::string scene;
    // A stored room is used only if it belongs to this mission. Otherwise the mission begins at
    // its starting scene and is logged as a start, so resuming does not count as one.
    if (lastScene && IsRoomOf(*lastScene, mission)) {
        scene = *lastScene;
    } else {
        Tools::LogAnalyticsEvent("Chapter", mission, "Start");
        scene = Tools::GetStartingMission(mission);
    }
    if (MenuController* menu = MenuController::Instance()) menu->LoadAsyncScene(scene, MenuController::OverlayAlpha);
}

void MissionBriefingManager::StartGameplay() {
    DestroyVoiceOver();
    // The music is raised and paused on the way into the mission.
    CancelInvoke("RestoreVolume");
    // Tells OnDestroy that there is nothing to restore; PlayMission has taken that over, and a
    // second raise would come after the music was paused.
    volumeChanged = false;
    PlayMission(selectedMission);
}

void MissionBriefingManager::ClickNextMission() { DoClickNext(); }

void MissionBriefingManager::DoClickNext() {
    DestroyVoiceOver();
    TapeClick();
    const std::string next = MissionUtils::GetNextMission(selectedMission);
    // Only the last mission is its own next, so this is the way to the ending, sequence 4.
    if (next == selectedMission) {
        RestoreVolumeNow();
        SequenceManager::Load(4, false);
        Tools::SetPrefGlobalBool(PrefsKeys::Sequence4Seen, true);
        return;
    }
    // Set before any scene is loaded, including the story, since the next briefing reads its
    // mission from here in Awake.
    General::SelectedMision = next;
    UpdateIndex(next);
    // The story comes before the middle of the game and before its last chapter, once.
    struct Story {
        const char* mission;
        const char* seen;
        int number;
    };
    static constexpr Story kStories[] = {{Missions::Mine, PrefsKeys::Sequence2Seen, 2},
                                         {Missions::AmusementPark, PrefsKeys::Sequence3Seen, 3}};
    for (const Story& story : kStories) {
        // Skips stories that do not belong to the coming mission or were already seen. At most one
        // can match, and it replaces the direct load of the briefing.
        if (next != story.mission || Tools::GetPrefGlobalBool(story.seen, false)) continue;
        RestoreVolumeNow();
        SequenceManager::Load(story.number, false);
        Tools::SetPrefGlobalBool(story.seen, true);
        return;
    }
    // Loads this same scene again. The new instance picks up the mission selected above.
    LoadScene(Scenes::MissionBriefing);
}

void MissionBriefingManager::UpdateIndex(const std::string& next) {
    // The carousel shows the mission the briefing went on to, wherever the briefing was reached from.
    const auto missions = Tools::GetAllMissions();
    // The remainder keeps the index within the number of tapes: with 5 of them, the mission at
    // position 7 would be stored as 2. A name that is not in the list leaves the index alone.
    for (size_t i = 0; i < missions.size(); ++i)
        if (missions[i] == next) Tools::SetPrefGlobalInt(PrefsKeys::CurrentCarrouselIndex, static_cast<int>(i) % kCarrouselTapes);
}

void MissionBriefingManager::LoadScene(const std::string& scene) {
    RestoreVolumeNow();
    Engine::SceneManager::LoadScene(scene);
}

void MissionBriefingManager::ClickReset() {
    // While the question is open, the button closes it instead of stacking a second one.
    if (GenericUIModal::Showing && exitModal) {
        exitModal->Close();
        return;
    }
    TapeClick();
    GenericUIModal* modal = GenericUIModal::Create();
    if (!modal) return;
    exitModal = modal;
    modal->Show(Tools::GetString("RestartMission"), Tools::GetString("RestartMissionBody"),
                Engine::BindTo(this, [this] { DoRestart(); }));
}

void MissionBriefingManager::DoRestart() {
    const std::string& m = selectedMission;
    // Lights and medal are cleared by hand first, because UpdateLeftBar switches them on but has
    // no step that switches them off.
    TurnOffLights();
    if (auto* medal = GetMedalByName()) medal->SetActive(false);
    Tools::DeleteAllMissionPrefs(m);
    // The menu's Continue goes to this stored room, which would lead back into the erased run. A
    // room of another mission is kept, so restarting one mission does not lose the place in
    // another.
    if (auto last = Tools::GetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal); last && IsRoomOf(*last, m))
        Tools::DeletePrefsGlobalKey(PrefsKeys::LastScenePlayedGlobal);
    // The old voice ends before the new one starts, and PlayVoiceOver cancels the restore the old
    // one had scheduled. Both come after the erase, since the listened flag decides whether
    // anything is played.
    DestroyVoiceOver();
    PlayVoiceOver();
    SetText(missionContent, Tools::GetString(m + "MissionContent"));
    UpdateLeftBar();
}

void MissionBriefingManager::ClickBack() {
    // An open message takes the press, and the player stays in the briefing.
    if (GenericUIModal::Showing) {
        if (exitModal) exitModal->Close();
        return;
    }
    TapeClick();
    // Leaves no choice behind, so a briefing opened without a new one falls back to the current
    // mission. This instance still works from its own copy.
    General::SelectedMision.clear();
    DestroyVoiceOver();
    LoadScene(Scenes::Carrousel);
}
