#include "Scripts/Managers/BaseManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Screen.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Rocketry.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysRocketry.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/PrefsTransaction.h"

ENGINE_REGISTER_COMPONENT(BaseManager);

namespace {

// The event system lives as long as the World, so every room would scale the value the room
// before it left. The World remembers the unscaled threshold, and each scaling starts from it.
struct DragThresholdBase {
    explicit DragThresholdBase(Engine::World&) {}
    std::optional<int> unscaled;
    int applied = 0;  // what the last scaling set
};

// The writes of a journey under way, made by the room it leads to as it arrives. They live in
// memory only, so a run that ends before the arrival leaves the save as the departure found it.
struct PendingArrival {
    explicit PendingArrival(Engine::World&) {}
    std::string scene;
    std::function<void()> write;
};

// Tweens that belong to the HUD and the pager, which a change of room must not cut.
const std::vector<std::string> kSurvivingTweens{"item_sequence_pick", "item_move", "pager_effect"};

}  // namespace

void BaseManager::Describe(Engine::TypeInfo& t) {
    t.Operation("UpdateThreshold", &BaseManager::UpdateThreshold);
    t.Operation("CombinationFailed", &BaseManager::CombinationFailed);
    t.Operation("Shout", &BaseManager::Shout);
    t.Operation("LoadScene", static_cast<void (BaseManager::*)(const std::string&)>(&BaseManager::LoadScene));
}

void BaseManager::Awake() {
    Tools::DestroyPoliceSounds();
    UpdateThreshold();
    showingLost = false;
    if (MenuController* menu = MenuController::Instance(); menu && menu->loadingContainer)
        menu->loadingContainer->SetActive(false);
    Tools::SetPrefGlobalBool(PrefsKeys::NewGame, false);
    HUD::Instance()->UpdateMouseText("");
    HUD::Instance()->ClearSelectedItem();
    SoundsManager::Instance();
    Tools::InitSpotlights();
    const std::string scene = SceneLoader::GetActiveScene();
    Tools::SetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, scene);
    Tools::SetPrefString(PrefsKeys::LastScenePlayed, scene);
    // Whatever arrives, a journey's writes are taken: only the room it led to makes them.
    auto& pending = Engine::World::Current().Service<PendingArrival>();
    const std::string to = std::exchange(pending.scene, std::string());
    if (std::function<void()> write = std::exchange(pending.write, nullptr); write && to == scene) write();
    const std::string mission = Tools::GetCurrentMission();
    if (Tools::ShowingFinishMission())
        HUD::Instance()->ShowFinishMission();
    else
        HUD::Instance()->SettleFinishMission();
    Tools::SetPrefGlobalString(PrefsKeys::LastMissionPlayedGlobal, mission);
    if (Tools::GetPrefBool(PrefsKeys::ProcessingPolice) && mission != Missions::OilStation) Tools::TurnOffArrows();
    if (Tools::GetPrefBool(PrefsKeys::Lost))
        Tools::HideBackButton();
    else
        Tools::ShowBackButton();
    GameController::Instance();
    Invoke("UpdateThreshold", 1.0f);
}

void BaseManager::OnDestroy() {
    StopAllRoutines();
    Engine::Tweens::KillAllExcept(kSurvivingTweens);
    ReleaseActions();
    // A put-back fade cut by leaving the room would otherwise leave the flag up for good, and
    // with it every pick-up without progress refused.
    if (pendingReturns_ > 0) {
        pendingReturns_ = 0;
        General::ReturningItem = false;
    }
}

void BaseManager::OnApplicationFocus(bool focus) {
    if (!focus) Tools::SaveToCloud();
}

void BaseManager::DoCombination(GridItem*, Interactable*) {}

int BaseManager::ScaledThreshold(int threshold, float dpi) {
    const float v = dpi * static_cast<float>(threshold) / 160.0f;
    if (!std::isfinite(v) || v >= 2147483648.0f || v < -2147483648.0f) return threshold;
    return std::max(threshold, static_cast<int>(v));
}

void BaseManager::UpdateThreshold() {
    auto& remembered = Engine::World::Current().Service<DragThresholdBase>();
    int& threshold = Engine::EventSystem::Current().pixelDragThreshold;
    // A value someone else set since the last scaling is the new unscaled one.
    if (!remembered.unscaled || threshold != remembered.applied) remembered.unscaled = threshold;
    threshold = remembered.applied = ScaledThreshold(*remembered.unscaled, Engine::Screen::dpi());
}

void BaseManager::CombineItems(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2 || !gridManager) return;
    const std::string target = item2->gameObject()->name();
    if (item1->itemName == target) return;
    const std::string key = GetCombination(item1, item2);
    // One use of an item is one fact of the save: the item used up, the flags and steps it sets.
    Zeph::PrefsTransaction together;
    if (Combinations::Exists(key)) {
        DoCombination(item1, item2);
    } else {
        const bool coneShouted = CheckConeAchievement(item1->itemName, target);
        if (Tools::GetPrefBool(PrefsKeys::Success))
            DoCombination(item1, item2);
        else if (!coneShouted)  // the counter's remark is not drowned by the failure's
            CombinationFailed();
    }
    HUD* hud = HUD::Instance();
    hud->HideSelectedItem();
    if (gridManager) gridManager->selectedItem = nullptr;
    hud->UpdateMouseText("");
}

std::string BaseManager::GetCombination(const GridItem* item1, const Interactable* item2) {
    return (item1 ? item1->itemName : std::string()) + "_" + (item2 ? item2->gameObject()->name() : std::string());
}

bool BaseManager::CheckConeAchievement(const std::string& item1, const std::string& item2) {
    if (Tools::GetCurrentMission() != Missions::Rocketry) return false;
    if (item1 != Rocketry::Cone && item2 != Rocketry::Cone) return false;
    const int stored = Tools::GetPrefInt(PrefsKeysRocketry::CantConeUsed, 0);
    const int used = stored < INT_MAX ? stored + 1 : stored;
    Tools::SetPrefInt(PrefsKeysRocketry::CantConeUsed, used);
    if (used == 5) {
        Shout("cone.use.5.times");
        return true;
    }
    if (used == 11) Achievements::Save(Achievements::CONE_MASTER);  // once: later uses add nothing
    return false;
}

void BaseManager::CombinationFailed() { Shout("does.not.work"); }

bool BaseManager::PickUpItem(const std::string& item, bool disableSpot) { return PickUpItem(item, true, disableSpot); }

bool BaseManager::PickUpItem(const std::string& item, bool sound, bool disableSpot) {
    Zeph::PrefsTransaction together;  // the item, its pick-up step and its return credit
    return PickedUp(item, HUD::Instance()->AddItem(item, true, sound), disableSpot);
}

bool BaseManager::PickUpItemNoPref(const std::string& item, bool disableSpot) {
    if (General::ReturningItem) return false;
    Zeph::PrefsTransaction together;
    return PickedUp(item, HUD::Instance()->AddItem(item, true, true, true, false), disableSpot);
}

bool BaseManager::PickUpExtraItem(const std::string& item, bool disableSpot) {
    Zeph::PrefsTransaction together;
    const bool accepted = HUD::Instance()->AddItem(item, true, true, true, false);
    if (accepted) Tools::AddProgressPref(PrefsKeys::PickedItem + item, 0.0f);
    return PickedUp(item, accepted, disableSpot);
}

bool BaseManager::PickedUp(const std::string& item, bool accepted, bool disableSpot) {
    // A refused item stays in the room: its return credit and its marker stay too.
    if (!accepted) return false;
    Tools::RemoveReturnProgressPref(item);
    if (disableSpot)
        if (Engine::GameObject* spot = Engine::GameObject::FindGlobal(item + PrefsKeys::Spot)) spot->SetActive(false);
    return true;
}

void BaseManager::ReturnItem(const std::string& item, bool withProgress) {
    PutBack(item, {SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3}, withProgress);
}

void BaseManager::ReturnItem(const std::string& item, SoundFx sound, bool withProgress) {
    PutBack(item, {sound}, withProgress);
}

void BaseManager::ReturnBodyItem(const std::string& item, bool) {
    // A body put back never earns return credit, whatever the caller asks.
    PutBack(item, {SoundFx::BodyFall1, SoundFx::BodyFall2, SoundFx::BodyFall3}, false);
}

void BaseManager::PutBack(const std::string& item, const std::vector<SoundFx>& clips, bool withProgress) {
    Zeph::PrefsTransaction together;  // the item out of the briefcase and its return credit
    Engine::GameObject* items = Engine::GameObject::FindGlobal(PrefsKeys::Items);
    Engine::GameObject* placed = items ? items->Find(item) : nullptr;
    // Only a fade that will run may raise the flag: its completion is what lowers it.
    const bool fades = placed && placed->GetComponent<Engine::SpriteRenderer>();
    if (fades) {
        ++pendingReturns_;
        General::ReturningItem = true;
    } else {
        Engine::Debug::LogMiss("object", std::string(PrefsKeys::Items) + "/" + item);
    }
    SoundsManager::PlayEffect(clips);
    HUD::Instance()->RemoveItem(item);
    if (fades) Tools::FadeInSprite(item, PrefsKeys::Items, Engine::Bind(this, &BaseManager::ReturnDone));
    if (withProgress) Tools::AddReturnProgressPref(item);
    Tools::SetObjectActive(item + PrefsKeys::Spot, PrefsKeys::Spotlights);
}

void BaseManager::ReturnDone() {
    if (pendingReturns_ > 0 && --pendingReturns_ == 0) General::ReturningItem = false;
}

void BaseManager::TriggerCharacterConversation(const std::string& pName, const std::string& pDialog,
                                               const std::string& pOptions) {
    const std::string talked = std::string(PrefsKeys::CharacterTalked) + pName;
    DialogController* dialog = HUD::Instance()->dialogController.Get();
    if (Tools::GetPrefBool(talked)) {
        if (dialog) dialog->ShowOptions(pOptions);
        return;
    }
    Tools::SetPrefBool(talked, true);
    if (dialog) dialog->ShowDialog(pDialog);
}

void BaseManager::LoadScene(const std::string& name, SoundFx sound) { Tools::LoadScene(name, sound); }

void BaseManager::LoadScene(const std::string& name) { Tools::LoadScene(name); }

void BaseManager::LoadSceneArriving(const std::string& scene, SoundFx sound, std::function<void()> arrival) {
    if (!HUD::FadingOut) {
        auto& pending = Engine::World::Current().Service<PendingArrival>();
        pending.scene = scene;
        pending.write = std::move(arrival);
    }
    Tools::LoadScene(scene, sound);
}
