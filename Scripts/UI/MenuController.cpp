#include "Scripts/UI/MenuController.h"

#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(MenuController);

Engine::Ref<MenuController> MenuController::instance_;

void MenuController::Describe(Engine::TypeInfo& t) {
    t.Field("cursor", &MenuController::cursor);
    t.Operation("SetDefaultCursor", &MenuController::SetDefaultCursor);
}

MenuController* MenuController::Instance() {
    if (!instance_) Engine::GameObject::Create("MenuController")->AddComponent<MenuController>();
    return instance_.Get();
}

void MenuController::Awake() {
    if (instance_ && instance_.Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    Engine::DontDestroyOnLoad(gameObject());
    if (!cursor) {
        UICursor* own = GetComponent<UICursor>();
        cursor = own ? own : gameObject()->AddComponent<UICursor>();
    }
}

void MenuController::SetDefaultCursor() {
    if (cursor) cursor->SetCursor(UICursor::Type::DEFAULT);
}
