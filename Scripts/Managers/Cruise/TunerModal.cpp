/*
 * Shows a needle that SoundRecorderModal moves to a position for each tone of its tune. The tuner
 * starts nothing by itself: it rests at position 0 until MoveNeedle is called. Close shuts both
 * windows, while Dismiss removes this one alone and is what the recorder calls.
 */
#include "Scripts/Managers/Cruise/TunerModal.h"

#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Managers/Cruise/SoundRecorderModal.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(TunerModal);

namespace {

constexpr float kLoweredScale = 0.6f;
constexpr float kLoweredY = -400.0f;
constexpr float kNeedleTurn = 0.6f;

}  // namespace

void TunerModal::Describe(Engine::TypeInfo& t) {
    t.Field("content", &TunerModal::content);
    t.Field("redLight", &TunerModal::redLight);
    t.Field("greenLight", &TunerModal::greenLight);
    t.Field("needle", &TunerModal::needle);
    t.Field("initAngle", &TunerModal::initAngle);
    t.Field("spaceAngle", &TunerModal::spaceAngle);
    t.Operation("MoveTunerDown", &TunerModal::MoveTunerDown);
    t.Operation("Close", &TunerModal::Close);
}

void TunerModal::Awake() {
    // The recorder finds the tuner by this name at each tone, so without it the needle would stay
    // still.
    gameObject()->SetName(ObjectName);
    if (redLight) redLight->SetActive(false);
    if (greenLight) greenLight->SetActive(false);
    if (needle) needle->transform().localRotationZ = NeedleAngle(0);
}

void TunerModal::Show(Action) {
    Tools::HideBackButton();
    WindowStack::Open(this, Engine::Bind(this, &TunerModal::Close));
}

void TunerModal::MoveTunerDown() {
    if (!content) return;
    // Shrinks the tuner to 0.6 of its size and lowers it to -400, below the recorder, which MoveUp
    // puts at 115.
    content->transform().localScale = {kLoweredScale, kLoweredScale, 1.0f};
    content->transform().localPosition.y = kLoweredY;
}

void TunerModal::MoveNeedle(int position) {
    Engine::GameObject* hand = needle.Get();
    if (!hand) return;
    // A tone arriving while the needle still turns starts from where it is.
    Engine::Tweens::Kill(hand);
    // A turn takes 0.6 seconds and the tones come 1 second apart, so the needle rests before the
    // next one.
    Engine::Tweens::RotateZ(hand, NeedleAngle(position), kNeedleTurn);
}

// A window the player cannot leave would end the game; its own button closes it.
void TunerModal::Close() {
    Tools::ShowBackButton();
    if (HUD::Exists()) HUD::Instance()->AdvanceDialog();
    // The recorder may not be open, so both the object and its component are tested. Its Dismiss
    // also stops the tune, and as it does not call back here, the dialog advances only once.
    if (Engine::GameObject* open = Engine::GameObject::FindGlobal(SoundRecorderModal::ObjectName))
        if (auto* recorder = open->GetComponent<SoundRecorderModal>()) recorder->Dismiss();
    Dismiss();
}

void TunerModal::Dismiss() {
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}
