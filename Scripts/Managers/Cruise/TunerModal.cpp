#include "Scripts/Managers/Cruise/TunerModal.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(TunerModal);

namespace {

constexpr float kLoweredScale = 0.6f;
constexpr float kLoweredY = -400.0f;

}  // namespace

void TunerModal::Describe(Engine::TypeInfo& t) {
    t.Field("content", &TunerModal::content);
    t.Field("redLight", &TunerModal::redLight);
    t.Field("greenLight", &TunerModal::greenLight);
    t.Field("needle", &TunerModal::needle);
    t.Operation("MoveTunerDown", &TunerModal::MoveTunerDown);
    t.Operation("Close", &TunerModal::Close);
}

void TunerModal::Awake() {
    gameObject()->SetName(ObjectName);
    if (redLight) redLight->SetActive(false);
    if (greenLight) greenLight->SetActive(false);
    if (needle) needle->transform().localRotationZ = kNeedleRest;
}

void TunerModal::Show(Action) {
    Tools::HideBackButton();
    WindowStack::Open(this, Engine::Bind(this, &TunerModal::Close));
}

void TunerModal::MoveTunerDown() {
    if (!content) return;
    content->transform().localScale = {kLoweredScale, kLoweredScale, 1.0f};
    content->transform().localPosition.y = kLoweredY;
}

// A window the player cannot leave would end the game; its own button closes it.
void TunerModal::Close() {
    Tools::ShowBackButton();
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}
