#include "Scripts/Singletons/GameController.h"

#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(GameController);

Engine::Ref<GameController> GameController::instance_;

void GameController::Describe(Engine::TypeInfo& t) {
    t.Field("newHint", &GameController::newHint);
    t.Field("moreAds", &GameController::moreAds);
}

GameController* GameController::Instance() {
    if (!instance_) Engine::GameObject::Create("GameController")->AddComponent<GameController>();
    return instance_.Get();
}

void GameController::Awake() {
    if (!instance_) {
        instance_ = this;
        Engine::DontDestroyOnLoad(gameObject());
    } else if (instance_.Get() != this) {
        Engine::Destroy(gameObject());
    }
}
