#include "Scripts/Singletons/GameController.h"

#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/UI/TemplateInstance.h"

ENGINE_REGISTER_COMPONENT(GameController);

Engine::Ref<GameController> GameController::instance_;

void GameController::Describe(Engine::TypeInfo& t) {
    t.Field("newHint", &GameController::newHint);
    t.Field("moreAds", &GameController::moreAds);
    t.Operation("DefaultHit", &GameController::DefaultHit);
    t.Operation("ShowPauseModal", &GameController::ShowPauseModal);
    t.Operation("EndPauseModal", &GameController::EndPauseModal);
}

GameController* GameController::Instance() {
    if (!instance_) {
        if (GameController* made = InstantiateTemplate<GameController>("Prefabs/GameController")) {
            made->gameObject()->SetName("GameController");
            if (!instance_) instance_ = made;
        }
        if (!instance_) Engine::GameObject::Create("GameController")->AddComponent<GameController>();
    }
    return instance_.Get();
}

bool GameController::Exists() { return static_cast<bool>(instance_); }

void GameController::Awake() {
    if (!instance_) {
        instance_ = this;
        Initialize();
        Engine::DontDestroyOnLoad(gameObject());
    } else if (instance_.Get() != this) {
        Engine::Destroy(gameObject());
    }
}

void GameController::Initialize() { HUD::Instance(); }
void GameController::Update() {}
void GameController::OnDestroy() {}
bool GameController::CheckForSingleTouch() { return false; }
void GameController::ShowTapMark() {}
void GameController::Shout(const std::string& key) { Shout(key, {}); }
void GameController::Shout(const std::string& key, const std::vector<std::string>& pars) {
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->Shout(key, pars);
}
void GameController::DefaultHit() {}
void GameController::ShowPauseModal() {}
void GameController::EndPauseModal() {}
void GameController::CheckNewHint() {}
void GameController::ShowAdsModal(bool) {}
void GameController::Destroy() {}
