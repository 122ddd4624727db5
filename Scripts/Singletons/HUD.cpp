/*
 * Creates and keeps the one live HUD and answers its keys, its pause, store and map buttons and
 * the return from the background. Instance() builds the HUD from its template, Awake claims the
 * static instance_, and Initialize resets the shared flags and rebuilds the grid and icons from
 * saved state. The handlers then test the fade, dialog and lost flags before they act, because the
 * inventory panel and the scene transitions depend on the same state. Destroy drops instance_ at
 * once, so the next Instance() starts afresh.
 */
#include "Scripts/Singletons/HUD.h"

#include <initializer_list>

#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Operations.h"
#include "Engine/Resources.h"
#include "Engine/SceneManager.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/ShopModal.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/UI/WindowStack.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(HUD);

Engine::Ref<HUD> HUD::instance_;

namespace {

using Engine::GameObject;

constexpr float kMapIconFade = 0.5f;
constexpr const char* kMapItem = Mine::Map;  // the same id in every map mission
constexpr const char* kMapModal = "MapModal";

// Start-up and the M key both rely on this test. A mission added here also needs a branch in
// ClickMap, or the key would close the pager and the selection and then open nothing.
bool IsMapMission(const std::string& mission) {
    return mission == Missions::NationalPark || mission == Missions::Cemetery || mission == Missions::Mine;
}

// The span only borrows the caller's list, which lives until the call's full expression ends, so
// it must not be stored.
bool AnyOpen(std::initializer_list<const char*> names) {
    return GameObject::AnyFoundGlobal(std::span<const char* const>(names.begin(), names.size()));
}

// The hint pager closes itself; it comes with the hints, so it is reached by name.
void ClosePager() {
    if (GameObject* pager = GameObject::FindGlobal("Pager")) Engine::Operations::Call(pager, "Pager", "Close");
}

// Null stands both for an unset reference and for an object without an Image, so callers need a
// single check.
Engine::Image* ImageOf(const Engine::Ref<GameObject>& object) {
    return object ? object->GetComponent<Engine::Image>() : nullptr;
}

}  // namespace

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
    t.Operation("ClickShowPager", &HUD::ClickShowPager);
    t.Operation("ShowInventory", &HUD::ShowInventory);
    t.Operation("ViewItem", &HUD::ViewItem);
    t.Operation("UseItem", &HUD::UseItem);
    t.Operation("SetupAdInterstitialScenes", &HUD::SetupAdInterstitialScenes);
    t.Operation("SetupAdInterstitialLost", &HUD::SetupAdInterstitialLost);
    t.Operation("SetupAdDelayedLoaderScenes", &HUD::SetupAdDelayedLoaderScenes);
    DescribeTutorial(t);
    DescribeOutcome(t);
}

HUD* HUD::Instance() {
    if (!instance_) {
        if (HUD* made = InstantiateTemplate<HUD>("Prefabs/HUD")) {
            made->gameObject()->SetName("HUD");
            // Awake may already have claimed instance_ during instantiation, so it is assigned
            // here only while still empty.
            if (!instance_) instance_ = made;
        }
        // Without its template the game still gets a HUD, if a bare one.
        if (!instance_) Engine::GameObject::Create("HUD")->AddComponent<HUD>();
    }
    return instance_.Get();
}

bool HUD::Exists() { return static_cast<bool>(instance_); }

void HUD::Awake() {
    // A HUD placed in a room never competes with the live one.
    if (instance_ && instance_.Get() != this) {
        // Returning before the lines below matters: a duplicate that went on would take over
        // instance_ and the back key, and its Initialize would reset the flags the live HUD is
        // using.
        Engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    Engine::DontDestroyOnLoad(gameObject());
    WindowStack::SetFallback(this, Engine::Bind(this, &HUD::BackKey));
    Initialize();
}

void HUD::Initialize() {
    // A fresh HUD starts idle, whatever a destroyed one was doing.
    ClearTransitionFlags();
    // ShowInventory turns multi-touch off while the panel is up, so a new HUD must not inherit
    // that setting.
    Engine::Input::SetMultiTouchEnabled(true);
    Tools::showingSpotlights = false;
    selectedAction = Action::USE;
    General::ActionsInactive = false;
    if (!dialogController) {
        DialogController* own = GetComponent<DialogController>();
        dialogController = own ? own : gameObject()->AddComponent<DialogController>();
    }

    // Read before the tutorial and map checks below, which compare against it. ClickMap and the
    // item atlas path use this stored value later.
    currentMission = Tools::GetCurrentMission();
    if (redPanel) redPanel->SetActive(false);
    if (timePassedPanel) timePassedPanel->SetEnabled(false);
    RestoreState();

    // This goes by the mission, while IsTutorial goes by the active scene, so the overlay object
    // can stay active in an OilStation room where IsTutorial is false.
    const bool tutorialRuns =
        currentMission == Missions::OilStation && !Tools::GetPrefBool(PrefsKeysOileStation::TutorialStop);
    if (tutorial && !tutorialRuns) tutorial->SetActive(false);

    // Both conditions must hold for the icon to stay: in the Cemetery without the map item it is
    // hidden, and in a mission without a map it is hidden whatever the player holds.
    if (mapIcon && !(IsMapMission(currentMission) && ItemsManager::ContainsItem(kMapItem))) {
        mapIcon->SetActive(false);
        if (Engine::Image* image = ImageOf(mapIcon)) Engine::Tweens::FadeImage(image, 0.0f, kMapIconFade);
    }

    TriggerAdsTimerScenes();
    TriggerAdsTimerLost();
    TriggerDelayedLoaderScene();
}

void HUD::RestoreState() {
    if (!gridManager) return;
    // The list is read once: every id in it is stored already.
    for (const std::string& name : ItemsManager::GetItems()) gridManager->ShowItem(name);
}

void HUD::Update() {
    using Engine::Input;
    using Engine::KeyCode;

    // A window that took the back key's release takes this frame's other keys with it.
    if (WindowStack::HandleBackKey() == WindowStack::Taker::Window) return;

    const bool dragging = gridManager && gridManager->draggingItem;
    // Showing() turns true only once the opening has finished. The processing test keeps the key
    // out of the time between, when Showing() would still give the old answer.
    if (Input::GetKeyUp(KeyCode::I) && !processing && !dragging && !ShowingLost && !IsTutorial()) {
        ClosePager();
        if (Showing()) {
            UpdateMouseText("");
            HideInventory(false);
        } else {
            ShowInventory();
        }
    }

    if (Input::GetKeyUp(KeyCode::M) && IsMapMission(currentMission) && !processing) ClickMap();
}

// showingInventory is set as soon as the panel starts to open. A back key during a slide therefore
// lands in HideInventory, which returns because the panel is moving, and the press is used up
// instead of opening the pause window.
void HUD::BackKey() {
    if (IsTutorial()) return;
    if (showingInventory)
        HideInventory(false);
    else if (GameObject::FindGlobal("Pager"))
        ClosePager();
    else if (gridManager && gridManager->selectedItem)
        UnselectItem();
    else
        ClickPause();
}

// DestroyIfExists empties instance_ before this runs. If Instance() has made a new HUD in the same
// frame, instance_ points to that one and its flags are left alone.
void HUD::OnDestroy() {
    // A load held back for a curtain that will never open would stop every later scene load.
    if (syncSceneLoad && !syncSceneLoad->isDone) syncSceneLoad->allowSceneActivation = true;
    // Unless a newer HUD has taken over, what this one was doing ends with it.
    if (!instance_ || instance_.Get() == this) ClearTransitionFlags();
}

void HUD::OnApplicationPause(bool paused) {
    if (paused) return;  // going to the background changes nothing
    AdsManager* ads = AdsManager::Instance();
    // Coming back from a full-screen advertisement is no reason to pause.
    if (ads->ShowingAd) {
        // The flag covers one return only: the resume after the advertisement clears it, and the
        // next resume can pause again.
        ads->ShowingAd = false;
        return;
    }
    if (AnyOpen({"PauseModal", "ConfigurationModal", "ControlsUIModal"}) || FadingScene) return;
    GameController::Instance()->ShowPauseModal();
}

// ShowingLost is left out, so a caller that needs the police panel's flag reset must do that
// itself.
void HUD::ClearTransitionFlags() { FadingIn = FadingOut = FadingScene = changingScene_ = false; }

bool HUD::IsTutorial() const {
    return SceneLoader::GetActiveScene() == Scenes::OilStationPlatform && !Tools::GetPrefBool(PrefsKeysOileStation::TutorialStop);
}

void HUD::ClickPause() {
    if (FadingScene || General::ActionsInactive) return;
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch1);
    GameController::Instance()->ShowPauseModal();
}

void HUD::ClickStore() {
    if (FadingScene || General::ActionsInactive) return;
    SoundsManager::PlayEffect(SoundFx::ButtonSwitch1);
    ShopModal::Create();
}

void HUD::ClickMap() {
    DialogController* dialog = dialogController.Get();
    if (ShowingLost || General::ActionsInactive) return;
    // Option menus and conversation lines refuse the map. A plain shout passes this test and is
    // dismissed through ClickEmpty below.
    if (dialog && (dialog->ShowingOptions || dialog->ShowingDialogOnly)) return;
    if (AnyOpen({"PauseModal", "ConfigurationModal", "ControlsUIModal", General::IngameMissionModal})) return;

    ClosePager();
    if (dialog && dialog->ShowingDialog) dialog->ClickEmpty();
    // UnselectItem would do nothing without a selection, whereas this call always hides the
    // preview panel and, when its fade ends, shows the next queued toast.
    HideSelectedItem(0.25f);
    if (gridManager) gridManager->selectedItem = nullptr;
    UpdateMouseText("");

    if (currentMission == Missions::NationalPark)
        OpenNationalParkMap();
    else if (currentMission == Missions::Cemetery)
        OpenCemeteryMap();
    else if (currentMission == Missions::Mine)
        OpenMineMap();
}

void HUD::ActivateMapIcon() {
    if (!mapIcon) return;
    mapIcon->SetActive(true);
    if (Engine::Image* image = ImageOf(mapIcon)) Engine::Tweens::FadeImage(image, 1.0f, kMapIconFade);
}

void HUD::DeactivateMapIcon() {
    Engine::Image* image = ImageOf(mapIcon);
    // Without an Image there is no fade whose end could switch the icon off, so it is switched off
    // here.
    if (!image) {
        if (mapIcon) mapIcon->SetActive(false);
        return;
    }
    Engine::Tweens::FadeImage(image, 0.0f, kMapIconFade).OnComplete(Engine::BindTo(this, [this] {
        // Half a second has passed since the fade began, so the reference is tested again.
        if (mapIcon) mapIcon->SetActive(false);
    }));
}

namespace {

// The map button toggles: an open map closes, else the map window opens over a closed inventory.
// The window's own manager shows it; a missing template is a counted miss.
void ToggleMap(HUD& hud, const char* templatePath, const char* managerType) {
    // The M key checks only the mission, so possession of the map is enforced here for key and
    // button alike.
    if (!ItemsManager::ContainsItem(kMapItem)) return;
    if (GameObject* open = GameObject::FindGlobal(kMapModal)) {
        Engine::Destroy(open);
        return;
    }
    // This runs even when the panel is already closed. Unless a fade or slide makes it return
    // early, it sets processing, and Update ignores the M key until the 0.35 s slide has ended.
    hud.HideInventory(true);
    SoundsManager::PlayEffect(SoundFx::Paper2);
    auto file = Engine::Resources::Load(templatePath);
    if (!file) return;
    GameObject* map = Engine::Instantiate(file);
    if (!map) return;
    // The toggle above and ShowInventory both find the open map by this name. Under another name a
    // second press would stack a new map on the first.
    map->SetName(kMapModal);
    Engine::Operations::Call(map, managerType, "Show");
}

}  // namespace

// Template paths and manager names are resolved at run time, unusual spellings included, so a
// rename elsewhere has to be repeated here without help from the compiler.
void HUD::OpenNationalParkMap() { ToggleMap(*this, "Prefabs/NationalPark/MapModal", "NationalParkMapManager"); }
void HUD::OpenCemeteryMap() { ToggleMap(*this, "Prefabs/Cemetery/MapModal", "CementeryMapManager"); }
void HUD::OpenMineMap() { ToggleMap(*this, "Prefabs/Mine/MapModal", "MineMapManager"); }

// The shared flags are reset even when no HUD exists, since DestroyIfExists returns early in that
// case and does not touch them.
void HUD::Destroy() {
    Tools::showingSpotlights = false;
    General::ActionsInactive = false;
    General::ReturningItem = false;
    Engine::Input::SetMultiTouchEnabled(true);
    DestroyIfExists();
}

void HUD::DestroyIfExists() {
    if (!instance_) return;
    Engine::Destroy(instance_->gameObject());
    // The dying HUD stays until the frame ends; the next Instance() already makes a fresh one,
    // and no transition of the old one holds the game.
    instance_.Reset();
    // OnDestroy cannot be relied on for this, because it skips the flags once a newer HUD has
    // claimed instance_.
    ClearTransitionFlags();
}
