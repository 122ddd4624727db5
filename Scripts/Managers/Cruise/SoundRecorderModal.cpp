#include "Scripts/Managers/Cruise/SoundRecorderModal.h"

#include "Engine/Image.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SoundRecorderModal);

namespace {

constexpr float kBackdropAlpha = 0.5f;
constexpr float kRaisedY = 115.0f;

}  // namespace

void SoundRecorderModal::Describe(Engine::TypeInfo& t) {
    t.Field("content", &SoundRecorderModal::content);
    t.Operation("MoveUp", &SoundRecorderModal::MoveUp);
    t.Operation("Close", &SoundRecorderModal::Close);
}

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

// A window the player cannot leave would end the game; its own button closes it.
void SoundRecorderModal::Close() {
    Tools::ShowBackButton();
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}
