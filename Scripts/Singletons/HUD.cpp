#include "Scripts/Singletons/HUD.h"

#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/SceneManager.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(HUD);

Engine::Ref<HUD> HUD::instance_;

void HUD::Describe(Engine::TypeInfo& t) {
    t.Field("loaderBanner", &HUD::loaderBanner);
    t.Field("rect", &HUD::rect);
    t.Field("dialogController", &HUD::dialogController);
    t.Field("mouseText", &HUD::mouseText);
    t.Field("mouseTextTut", &HUD::mouseTextTut);
    t.Field("gridManager", &HUD::gridManager);
    t.Field("viewButton", &HUD::viewButton);
    t.Field("useButton", &HUD::useButton);
    t.Field("blur", &HUD::blur);
    t.Field("inventory", &HUD::inventory);
    t.Field("pickedItem", &HUD::pickedItem);
    t.Field("briefcaseOpen", &HUD::briefcaseOpen);
    t.Field("redPanel", &HUD::redPanel);
    t.Field("continuePanel", &HUD::continuePanel);
    t.Field("timePassedPanel", &HUD::timePassedPanel);
    t.Field("extraBlur", &HUD::extraBlur);
    t.Field("pagerIcon", &HUD::pagerIcon);
    t.Field("mapIcon", &HUD::mapIcon);
    t.Field("tutorial", &HUD::tutorial);
    t.Field("textsTutorial", &HUD::textsTutorial);
    t.Field("circlesTutorial", &HUD::circlesTutorial);
    t.Field("exitMission", &HUD::exitMission);
    t.Field("exitSkeleton", &HUD::exitSkeleton);
    t.Field("phoneIconSkeleton", &HUD::phoneIconSkeleton);
    t.Operation("ClickPause", &HUD::ClickPause);
    t.Operation("ClickStore", &HUD::ClickStore);
    t.Operation("ClickMap", &HUD::ClickMap);
    t.Operation("ShowInventory", &HUD::ShowInventory);
    t.Operation("ViewItem", &HUD::ViewItem);
    t.Operation("UseItem", &HUD::UseItem);
    t.Operation("SetupAdInterstitialScenes", &HUD::SetupAdInterstitialScenes);
    t.Operation("SetupAdInterstitialLost", &HUD::SetupAdInterstitialLost);
    t.Operation("SetupAdDelayedLoaderScenes", &HUD::SetupAdDelayedLoaderScenes);
}

HUD* HUD::Instance() {
    if (!instance_) {
        if (HUD* made = InstantiateTemplate<HUD>("Prefabs/HUD")) {
            made->gameObject()->SetName("HUD");
            if (!instance_) instance_ = made;
        }
        // Without its template the game still gets a HUD, if a bare one.
        if (!instance_) Engine::GameObject::Create("HUD")->AddComponent<HUD>();
    }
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
    Initialize();
}

void HUD::Initialize() {
    // A fresh HUD starts idle, whatever a destroyed one was doing.
    ClearTransitionFlags();
    if (!dialogController) {
        DialogController* own = GetComponent<DialogController>();
        dialogController = own ? own : gameObject()->AddComponent<DialogController>();
    }
    currentMission = Tools::GetCurrentMission();
    RestoreState();
}

void HUD::RestoreState() {}

void HUD::Update() {}

void HUD::OnDestroy() {
    if (instance_.Get() == this) ClearTransitionFlags();
}

void HUD::OnApplicationPause(bool) {}

void HUD::ClearTransitionFlags() { FadingIn = FadingOut = FadingScene = false; }

bool HUD::IsTutorial() const {
    return SceneLoader::GetActiveScene() == Scenes::OilStationPlatform && !Tools::GetPrefBool(PrefsKeysOileStation::TutorialStop);
}

void HUD::ClickPause() {}
void HUD::ClickStore() {}
void HUD::ClickMap() {}
void HUD::ActivateMapIcon() {}
void HUD::DeactivateMapIcon() {}
void HUD::OpenNationalParkMap() {}
void HUD::OpenCemeteryMap() {}
void HUD::OpenMineMap() {}
void HUD::Destroy() {}
void HUD::DestroyIfExists() {}
void HUD::ShowFinishMission() {}
