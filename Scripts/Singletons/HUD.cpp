#include "Scripts/Singletons/HUD.h"

#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/SceneManager.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(HUD);

Engine::Ref<HUD> HUD::instance_;

void HUD::Describe(Engine::TypeInfo& t) {
    t.Field("dialogController", &HUD::dialogController);
    t.Field("gridManager", &HUD::gridManager);
    t.Field("showingInventory", &HUD::showingInventory);
}

HUD* HUD::Instance() {
    if (!instance_) Engine::GameObject::Create("HUD")->AddComponent<HUD>();
    return instance_.Get();
}

bool HUD::Exists() { return static_cast<bool>(instance_); }

void HUD::Awake() {
    if (instance_ && instance_.Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    Engine::DontDestroyOnLoad(gameObject());
    // A fresh HUD starts idle, whatever a destroyed one was doing.
    ClearTransitionFlags();
    if (!dialogController) {
        DialogController* own = GetComponent<DialogController>();
        dialogController = own ? own : gameObject()->AddComponent<DialogController>();
    }
}

void HUD::OnDestroy() {
    if (instance_.Get() == this) ClearTransitionFlags();
}

void HUD::ClearTransitionFlags() { FadingIn = FadingOut = FadingScene = false; }

bool HUD::IsTutorial() const {
    return SceneLoader::GetActiveScene() == Scenes::OilStationPlatform && !Tools::GetPrefBool(PrefsKeysOileStation::TutorialStop);
}

void HUD::UpdateMouseText(const std::string& text) { mouseText = text; }

void HUD::HideInventory(bool /*sound*/) { showingInventory = false; }

void HUD::UnselectItem() {}

void HUD::LoadScene(const std::string& aLevelName, float aFadeOutTime, SoundFx sound) {
    if (FadingOut) return;
    FadingIn = false;
    FadingOut = true;
    if (sound != SoundFx::None) SoundsManager::Instance()->PlaySound({sound});
    StartRoutine(FadeOutAndLoad(aLevelName, aFadeOutTime));
}

Engine::Routine HUD::FadeOutAndLoad(std::string scene, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    Engine::SceneManager::LoadScene(scene);
    co_await Engine::NextFrame();  // the load takes effect at the end of the frame that asked for it
    FadingOut = false;
}
