#include "Scripts/Managers/Bank/PaperModal.h"

#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(PaperModal);

namespace {

constexpr float kBackdropAlpha = 0.5f;

Engine::Image* Panel(Engine::GameObject* window) {
    Engine::GameObject* panel = window->Find("Panel");
    return panel ? panel->GetComponent<Engine::Image>() : nullptr;
}

}  // namespace

void PaperModal::Describe(Engine::TypeInfo& t) { t.Operation("Close", &PaperModal::Close); }

void PaperModal::Show(Action callback) {
    successCallback = std::move(callback);
    Tools::HideBackButton();
    WindowStack::Open(this, Engine::Bind(this, &PaperModal::Close));
    if (Engine::Image* panel = Panel(gameObject())) Engine::Tweens::FadeImage(panel, kBackdropAlpha, 0.0f);
}

void PaperModal::Close() {
    Tools::ShowBackButton();
    if (Engine::Image* panel = Panel(gameObject()))
        Engine::Tweens::FadeImage(panel, 0.0f, 0.0f).OnComplete(Engine::Bind(this, &PaperModal::Destroy));
    else
        Destroy();
    WindowStack::Close(this);
    if (HUD::Exists()) HUD::Instance()->AdvanceDialog();
}

void PaperModal::Destroy() {
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}
