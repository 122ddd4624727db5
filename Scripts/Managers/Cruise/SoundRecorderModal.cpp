/*
 * Plays a fixed tune of six tones while the wheels turn, and moves the tuner's needle along if
 * that window is open. PlayButton starts two routines, one for the button's movement and one for
 * the tune, and DoStop is the common end for the stop button, the last tone and the closing
 * window. The two windows keep no pointer to each other but search by object name each time. Close
 * shuts both, while Dismiss removes this one alone.
 */
#include "Scripts/Managers/Cruise/SoundRecorderModal.h"

#include <iterator>

#include "Engine/Image.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Managers/Cruise/TunerModal.h"
#include "Scripts/Managers/RoomHelpers.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SoundRecorderModal);

namespace {

constexpr float kBackdropAlpha = 0.5f;
constexpr float kRaisedY = 115.0f;
constexpr float kButtonDownY = 340.0f;
constexpr float kButtonUpY = 361.0f;
constexpr float kButtonHold = 0.3f;
constexpr float kWheelTurn = 5.0f;  // seconds per turn
constexpr float kToneGap = 1.0f;
constexpr const char* kPrefCommentNotes = "PrefCommentNotes";

void TapeClick() {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayMusic(SoundFx::TapeClick1, false);
}

// Looked up at every tone: another window may have closed the tuner in between.
TunerModal* OpenTuner() {
    Engine::GameObject* open = Engine::GameObject::FindGlobal(TunerModal::ObjectName);
    return open ? open->GetComponent<TunerModal>() : nullptr;
}

}  // namespace

void SoundRecorderModal::Describe(Engine::TypeInfo& t) {
    t.Field("content", &SoundRecorderModal::content);
    t.Field("wheel1", &SoundRecorderModal::wheel1);
    t.Field("wheel2", &SoundRecorderModal::wheel2);
    t.Field("playButton", &SoundRecorderModal::playButton);
    t.Field("pauseButton", &SoundRecorderModal::pauseButton);
    t.Operation("MoveUp", &SoundRecorderModal::MoveUp);
    t.Operation("PlayButton", &SoundRecorderModal::PlayButton);
    t.Operation("StopButton", &SoundRecorderModal::StopButton);
    t.Operation("Close", &SoundRecorderModal::Close);
}

// TunerModal::Close searches for this name to take the recorder along, so the object must carry it
// from the start.
void SoundRecorderModal::Awake() { gameObject()->SetName(ObjectName); }

void SoundRecorderModal::Show(Action) {
    Tools::HideBackButton();
    WindowStack::Open(this, Engine::Bind(this, &SoundRecorderModal::Close));
    Engine::GameObject* panel = gameObject()->Find("Panel");
    if (auto* image = panel ? panel->GetComponent<Engine::Image>() : nullptr) Engine::Tweens::FadeImage(image, kBackdropAlpha, 0.0f);
}

void SoundRecorderModal::MoveUp() {
    if (content) content->transform().localPosition.y = kRaisedY;
}

void SoundRecorderModal::PlayButton() {
    // Keeps a second press from starting while a button is still down. A press during the tune
    // gets only a remark, without click or movement.
    if (moving) return;
    if (playing) return RoomHelpers::Shout("recording.being.played");
    TapeClick();
    StartRoutine(PressButton(playButton.Get()));
    // The button clicks and sinks even for an empty tape; only the wheels and the tune depend on
    // the recording.
    if (!Tools::GetPrefBool(PrefsKeysCruise::HasRecordedPassword))
        return RoomHelpers::Shout("no.recordings.on.tape");
    Rotate();
    playing = true;
    music = StartRoutine(PlayTune());
}

void SoundRecorderModal::StopButton() {
    TapeClick();
    StartRoutine(PressButton(pauseButton.Get()));
    DoStop();
}

// Can run when nothing plays, as when the window closes unused: the routine is tested first. The
// wheels repeat without end, so their turning has to be killed here.
void SoundRecorderModal::DoStop() {
    playing = false;
    if (music.IsRunning()) StopRoutine(music);
    music = {};
    for (const auto* wheel : {&wheel1, &wheel2})
        if (Engine::GameObject* w = wheel->Get()) Engine::Tweens::Kill(w);
}

void SoundRecorderModal::Rotate() {
    for (const auto* wheel : {&wheel1, &wheel2}) {
        Engine::GameObject* w = wheel->Get();
        if (!w) continue;
        // Starts from the present angle, so a stopped wheel goes on without a jump. From 30
        // degrees it turns to -330, which looks the same, so each repeat joins the last, and the
        // linear ease keeps the speed even across the join.
        const float from = w->transform().localRotationZ;
        Engine::Tweens::RotateZ(w, from - 360.0f, kWheelTurn).SetEase(Engine::Ease::Linear).SetLoops(-1);
    }
}

Engine::Routine SoundRecorderModal::PressButton(Engine::GameObject* button) {
    // The window may close during the wait, so the button is held through a Ref and tested again
    // before it is raised.
    Engine::Ref<Engine::GameObject> pressed(button);
    moving = true;
    if (pressed) pressed->transform().localPosition.y = kButtonDownY;
    co_await Engine::WaitForSeconds(kButtonHold);
    if (pressed) pressed->transform().localPosition.y = kButtonUpY;
    moving = false;
}

Engine::Routine SoundRecorderModal::PlayTune() {
    if (!OpenTuner()) Tools::ShoutOnlyOnce(kPrefCommentNotes, "comment.listen.tape.no.tuner");
    co_await Engine::WaitForSeconds(kToneGap);
    // The first tone sounds 1 second after the start and the sixth at 6 seconds. No gap follows
    // the last one, so the wheels stop as it begins.
    for (size_t i = 0; i < std::size(Tune); ++i) {
        SoundsManager::PlayEffect(Tune[i].sound);
        if (TunerModal* tuner = OpenTuner()) tuner->MoveNeedle(Tune[i].position);
        if (i + 1 < std::size(Tune)) co_await Engine::WaitForSeconds(kToneGap);
    }
    DoStop();
}

void SoundRecorderModal::Dismiss() {
    // Stopped before the object is destroyed, so that no tone is left to come from a closed
    // window.
    DoStop();
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}

// A window the player cannot leave would end the game; its own button closes it.
void SoundRecorderModal::Close() {
    Tools::ShowBackButton();
    if (HUD::Exists()) HUD::Instance()->AdvanceDialog();
    // Dismiss, not Close: the tuner's Close would dismiss this window in turn and advance the
    // dialog a second time.
    if (TunerModal* tuner = OpenTuner()) tuner->Dismiss();
    Dismiss();
}
