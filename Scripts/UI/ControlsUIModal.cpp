/*
 * Shows the controls picture and leads back to the settings. Create builds the window and Show
 * puts it on the window stack with ClickBack as its back action; gameplay must have its value
 * before Show, since both Show and ClickBack branch on it. The flag closed_ lets the window end
 * only once.
 */
#include "Scripts/UI/ControlsUIModal.h"

#include <utility>

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/ConfigurationModal.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(ControlsUIModal);

void ControlsUIModal::Describe(Engine::TypeInfo& t) {
    t.Field("gameplay", &ControlsUIModal::gameplay);
    t.Field("panel", &ControlsUIModal::panel);
    t.Operation("ClickBack", &ControlsUIModal::ClickBack);
    t.Operation("Close", &ControlsUIModal::Close);
}

ControlsUIModal* ControlsUIModal::Create() { return InstantiateTemplate<ControlsUIModal>(TemplatePath); }

void ControlsUIModal::Awake() { gameObject()->SetName(ObjectName); }

void ControlsUIModal::Show(float, Action pCloseCallback) {
    // Outside a mission the panel is made fully transparent; over one it keeps its own alpha.
    if (!gameplay && panel) panel->color.a = 0.0f;
    closeCallback = std::move(pCloseCallback);
    WindowStack::Open(this, Engine::Bind(this, &ControlsUIModal::ClickBack));
}

void ControlsUIModal::Close() { Destroy(); }

void ControlsUIModal::Destroy() {
    if (closed_) return;
    closed_ = true;
    WindowStack::Close(this);
    gameObject()->SetName("ControlsUIModal(Closed)");  // no longer found as open
    Engine::Destroy(gameObject());
}

void ControlsUIModal::ClickBack() {
    if (closed_) return;
    SoundsManager::PlayEffect(SoundFx::ButtonClick);
    if (!gameplay) {
        // Set here because Destroy is not called on this path; a second press during the load then
        // does nothing.
        closed_ = true;
        Engine::SceneManager::LoadScene(Scenes::Settings);
        return;
    }
    // The settings window first: should it not come, this window stays, so the game is never
    // left stopped with nothing open.
    ConfigurationModal* settings = ConfigurationModal::Create();
    if (!settings) return;
    Destroy();
    Engine::Time::SetTimeScale(0.0f);
    Tools::HideBackButton();
    // With avoidClose off, back in the new window reopens the pause instead of going to the menu.
    settings->avoidClose = false;
    settings->Show();
}
