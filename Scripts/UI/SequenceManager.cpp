/*
 * Plays a timed picture story and picks where the player goes afterwards. Load writes the number
 * and the replay flag to global prefs before changing scene, and Awake in the new scene reads them
 * back, since no object is handed over. Awake then starts two routines that run side by side on
 * one schedule, one fading pictures and captions, the other playing voices. The last caption's
 * fade leads to EndCallback and taps lead to Click; leaving_ lets only the first way out through.
 */
#include "Scripts/UI/SequenceManager.h"

#include <array>
#include <string>

#include "Engine/FieldReader.h"
#include "Engine/SceneManager.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/UI/MenuManager.h"
#include "Scripts/Utils/MissionUtils.h"
#include "Scripts/Utils/Tools.h"

namespace Engine {
// A voice track in a scene file: its name ("Sequence1_1") or its number.
template <>
struct FieldReader<MusicFx> {
    static void Read(MusicFx& out, const nlohmann::json& j, FieldContext& ctx) { ReadNamedEnum(out, j, ctx, MusicFxNames); }
};
}  // namespace Engine

ENGINE_REGISTER_COMPONENT(SequenceManager);

namespace {

// Row number - 1 belongs to sequence number. Sequence 1 shows its pictures at 0, 9 and 15.5 s,
// starts the last fade at 24.5 s and ends at 26.5 s; its voices start at 0.5, 9.5 and 16 s. The
// zeros in the third row are not read, because both routines stop at third == false first.
constexpr std::array<SequenceManager::Schedule, 4> kSchedules{{
    {{9.0f, 6.5f, 9.0f}, {9.0f, 6.5f}, true},
    {{7.5f, 6.5f, 7.5f}, {8.0f, 6.5f}, true},
    {{9.0f, 6.5f, 0.0f}, {9.0f, 0.0f}, false},
    {{13.0f, 12.0f, 9.5f}, {13.0f, 12.0f}, true},
}};

// The mission whose briefing follows each sequence; the last one leads back to the menu.
constexpr std::array<const char*, 3> kMissionAfter{Missions::OilStation, Missions::Mine, Missions::AmusementPark};

void SetAlpha(Engine::Image* image, float a) {
    if (image) image->color.a = a;
}
void SetAlpha(Engine::Text* text, float a) {
    if (text) text->color.a = a;
}
void Fade(Engine::Image* image, float a) {
    if (image) Engine::Tweens::FadeImage(image, a, SequenceManager::kFadeSeconds);
}
// Returns the tween, unlike the image version, so that the end of a caption's fade can trigger the
// end of the sequence.
Engine::Tween Fade(Engine::Text* text, float a) {
    return text ? Engine::Tweens::FadeText(text, a, SequenceManager::kFadeSeconds) : Engine::Tween();
}

}  // namespace

const SequenceManager::Schedule* SequenceManager::ScheduleOf(int number) {
    return number >= 1 && number <= MaxSequences ? &kSchedules[number - 1] : nullptr;
}

void SequenceManager::Load(int number, bool fullStory) {
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->PauseMusic(MusicFx::MainMenu);
    Tools::SetPrefGlobalInt(PrefsKeys::NumberIntro, number);
    Tools::SetPrefGlobalBool(PrefsKeys::FullIntro, fullStory);
    Engine::SceneManager::LoadScene("Sequence" + std::to_string(number));
}

void SequenceManager::Describe(Engine::TypeInfo& t) {
    t.Field("intro0", &SequenceManager::intro0);
    t.Field("intro1", &SequenceManager::intro1);
    t.Field("intro2", &SequenceManager::intro2);
    t.Field("text0", &SequenceManager::text0);
    t.Field("text1", &SequenceManager::text1);
    t.Field("text2", &SequenceManager::text2);
    t.Field("next", &SequenceManager::next);
    t.Field("sequence1", &SequenceManager::sequence1);
    t.Field("sequence2", &SequenceManager::sequence2);
    t.Field("sequence3", &SequenceManager::sequence3);
    t.Operation("Click", &SequenceManager::Click);
}

void SequenceManager::Awake() {
    SoundsManager* sounds = SoundsManager::Instance();
    if (sounds) sounds->PauseMusic(MusicFx::MainMenu);
    fullStory = Tools::GetPrefGlobalBool(PrefsKeys::FullIntro, false);
    number = Tools::GetPrefGlobalIntInRange(PrefsKeys::NumberIntro, 1, MaxSequences, 1);
    LogStatus("Start");
    if (fullStory) Tools::LogAnalyticsEvent("FullStory", "Clicked", "Clicked");
    // The replay flag holds for one scene only: Load sets it again when a replay goes on to the
    // next sequence. The local fullStory keeps the value for this scene.
    Tools::SetPrefGlobalBool(PrefsKeys::FullIntro, false);
    // Marked at the start, so a sequence the player skips counts as seen too.
    Tools::SetPrefGlobalBool("Sequence" + std::to_string(number) + "Seen", true);
    // A replay that goes on through Load does not stop the theme, so one still playing is left to
    // run instead of starting over.
    if (sounds && !sounds->IsPlaying(MusicFx::IntroTheme)) sounds->PlayMusic(MusicFx::IntroTheme, kIntroThemeVolume, true);
    for (auto* image : {intro0.Get(), intro1.Get(), intro2.Get()}) SetAlpha(image, 0.0f);
    for (auto* text : {text0.Get(), text1.Get(), text2.Get()}) SetAlpha(text, 0.0f);
    StartRoutine(ShowImages());
    StartRoutine(PlayVO());
}

// A hold counts from the start of the fade-in, so a hold of 6.5 s with a 2 s fade leaves 4.5 s at
// full strength. Fading out one picture and fading in the next start together.
Engine::Routine SequenceManager::ShowImages() {
    const Schedule* schedule = ScheduleOf(number);
    if (!schedule) co_return;
    Fade(intro0.Get(), 1.0f);
    Fade(text0.Get(), 1.0f);
    co_await Engine::WaitForSeconds(schedule->holds[0]);
    Fade(intro0.Get(), 0.0f);
    Fade(text0.Get(), 0.0f);
    Fade(intro1.Get(), 1.0f);
    Fade(text1.Get(), 1.0f);
    co_await Engine::WaitForSeconds(schedule->holds[1]);
    Fade(intro1.Get(), 0.0f);
    // With two pictures the second caption's fade-out ends the sequence, so the third hold is
    // never awaited.
    if (!schedule->third) {
        Fade(text1.Get(), 0.0f).OnComplete(Engine::Bind(this, &SequenceManager::EndCallback));
        co_return;
    }
    Fade(text1.Get(), 0.0f);
    Fade(text2.Get(), 1.0f);
    Fade(intro2.Get(), 1.0f);
    co_await Engine::WaitForSeconds(schedule->holds[2]);
    Fade(intro2.Get(), 0.0f);
    // Without a third caption the schedule ends here, silently.
    if (text2) Fade(text2.Get(), 0.0f).OnComplete(Engine::Bind(this, &SequenceManager::EndCallback));
}

// Nothing ties this to ShowImages but the table: a changed hold needs a matching voice delay. In
// sequence 2 the second picture comes at 7.5 s and its voice at 0.5 + 8 = 8.5 s.
Engine::Routine SequenceManager::PlayVO() {
    const Schedule* schedule = ScheduleOf(number);
    co_await Engine::WaitForSeconds(kFirstVoiceDelay);
    PlayVoiceUnlessKilled(sequence1);
    if (!schedule) co_return;
    co_await Engine::WaitForSeconds(schedule->voiceDelays[0]);
    PlayVoiceUnlessKilled(sequence2);
    if (!schedule->third) co_return;
    co_await Engine::WaitForSeconds(schedule->voiceDelays[1]);
    PlayVoiceUnlessKilled(sequence3);
}

void SequenceManager::PlayVoiceUnlessKilled(MusicFx voice) {
    if (killed) return;
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayVoice(voice);
}

void SequenceManager::LogStatus(const char* status) const {
    Tools::LogAnalyticsEvent("Sequence " + std::to_string(number), "Status", status);
}

bool SequenceManager::Leave() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

// Outside a replay the end of the story goes the same way as a skip, through StartMission, but is
// logged as "Complete" instead of "Exit".
void SequenceManager::EndCallback() {
    if (!fullStory) {
        LogStatus("Complete");
        StartMission();
        return;
    }
    if (number == MaxSequences) {
        if (!Leave()) return;
        MenuManager::doShowMoreSeasons = true;
        BackToMenu();
        return;
    }
    // A replay of the whole story goes on only to the sequences the player has reached; the third
    // always leads to the ending.
    bool goOn = number == 3;
    // The mission asked about is the one that follows the next sequence: after sequence 1, an
    // unlocked Mine leads to sequence 2, a locked one to the menu.
    if (number == 1) goOn = MissionUtils::IsMissionUnlocked(Missions::Mine);
    if (number == 2) goOn = MissionUtils::IsMissionUnlocked(Missions::AmusementPark);
    if (!Leave()) return;
    if (!goOn) {
        BackToMenu();
        return;
    }
    // The last sequence has returned above, so number is at most 3 here and the scene loaded at
    // most "Sequence4".
    Load(number + 1, true);
}

void SequenceManager::StartMission() {
    if (!Leave()) return;
    killed = true;
    StopAllRoutines();
    // Stops a caption fade still running, whose completion would call EndCallback.
    Engine::Tweens::KillAll();
    if (next) next->SetActive(false);
    DestroySounds();
    if (number == 1) Tools::SetPrefGlobalBool(PrefsKeys::OpenGameFirstTime, false);
    // Has to return before the lookup below: kMissionAfter has three entries, for sequences 1 to
    // 3, and none for the fourth.
    if (number == MaxSequences) {
        MenuManager::doShowMoreSeasons = true;
        BackToMenu();
        return;
    }
    if (number < 1 || number > MaxSequences) return;
    // Set before the load, so the briefing opens on the right mission; sequence 2 takes entry 1,
    // Mine.
    General::SelectedMision = kMissionAfter[number - 1];
    if (MenuController* menu = MenuController::Instance())
        menu->LoadAsyncScene(Scenes::MissionBriefing, MenuController::OverlayAlpha);
}

void SequenceManager::BackToMenu() {
    // Set directly rather than through Leave, which would return false for callers that have
    // already claimed the way out. Click in a replay comes here without having done so.
    leaving_ = true;
    DestroySounds();
    Engine::SceneManager::LoadScene(Scenes::Menu);
}

void SequenceManager::DestroySounds() {
    SoundsManager* sounds = SoundsManager::Existing();
    if (!sounds) return;
    for (MusicFx clip : {MusicFx::IntroTheme, sequence1, sequence2, sequence3}) sounds->DestroyAudioSource(clip);
}

// The first tap only reveals next and the second leaves, so a stray tap does not skip the story.
// Without a next object the first tap leaves. In a replay leaving means the menu, whichever
// sequence is showing.
void SequenceManager::Click() {
    if (leaving_) return;
    if (next && !next->activeSelf()) {
        next->SetActive(true);
        return;
    }
    if (fullStory) {
        BackToMenu();
        return;
    }
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSources();
    LogStatus("Exit");
    StartMission();
}
