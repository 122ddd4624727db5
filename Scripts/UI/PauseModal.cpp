#include "Scripts/UI/PauseModal.h"

#include <utility>

#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/UI/WindowStack.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(PauseModal);

void PauseModal::Describe(Engine::TypeInfo& t) {
    t.Field("showing", &PauseModal::showing);
    t.Operation("Close", &PauseModal::Close);
}

PauseModal* PauseModal::Create() { return InstantiateTemplate<PauseModal>(TemplatePath); }

void PauseModal::Awake() {
    gameObject()->SetName(ObjectName);  // how the HUD and the game controller find an open pause
    AdsManager::Instance()->ShowBanner();
}

void PauseModal::Show(Action pCloseCallback) {
    Tools::HideBackButton();
    Engine::Input::SetMultiTouchEnabled(false);
    showing = true;
    WindowStack::Open(this, Engine::Bind(this, &PauseModal::Close));
    closeCallback_ = std::move(pCloseCallback);
}

void PauseModal::Close() {
    if (closed_) return;
    closed_ = true;
    Tools::ShowBackButton();
    Engine::Input::SetMultiTouchEnabled(true);
    showing = false;
    WindowStack::Close(this);
    AdsManager::Instance()->HideBanner();
    if (closeCallback_) closeCallback_();
    Engine::Destroy(gameObject());
    RemoteConfigManager::Instance()->LogAnalyticsEvent("PauseModal", "Closed", "Default");
}
