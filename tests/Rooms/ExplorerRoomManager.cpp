/*
 * Runs a small room whose state lives in the briefcase and in prefs, with no member of its own.
 * Actions move an item out of the briefcase and set a pref that says where it went.
 * RestoreSceneState reads both on entry and hides the items that must not lie in the room again.
 */
#include "tests/Rooms/ExplorerRoomManager.h"

#include <cstdlib>

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/OilStation.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(ExplorerRoomManager);

namespace {

constexpr const char* kBodyStuck = "BodyStuck";
constexpr const char* kSwallowed = "BlockSwallowed";

}  // namespace

void ExplorerRoomManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Operation("PickUp", &ExplorerRoomManager::PickUp);
    t.Operation("LightLamp", &ExplorerRoomManager::LightLamp);
    t.Operation("FeedBarrel", &ExplorerRoomManager::FeedBarrel);
    t.Operation("Explode", &ExplorerRoomManager::Explode);
}

void ExplorerRoomManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
}

void ExplorerRoomManager::RestoreSceneState() {
    // A held body is found in the briefcase, but one that was used has left it, so the stuck and
    // the win prefs must be asked too or the body would lie in the room again.
    if (ItemsManager::ContainsItem(Common::DeadBody) || Tools::GetPrefBool(kBodyStuck) || Tools::GetPrefBool(PrefsKeys::Success))
        HideItem(Common::DeadBody);
    if (ItemsManager::ContainsItem(OilStation::ConcreteBlock) || Tools::GetPrefBool(kSwallowed))
        HideItem(OilStation::ConcreteBlock);
}

void ExplorerRoomManager::DoCombination(GridItem* item1, Interactable* item2) {
    const std::string key = GetCombination(item1, item2);
    if (Combinations::Equals(key, Common::DeadBody, OilStation::Ocean)) {
        HUD::Instance()->RemoveItem(Common::DeadBody);
        Tools::AddProgressPref(OilStation::Ocean, 1.0f);
        Win();
    } else if (Combinations::Equals(key, Common::DeadBody, OilStation::Railing)) {
        // Both matching pairs use the body up; this one records it as stuck and does not call Win.
        HUD::Instance()->RemoveItem(Common::DeadBody);
        Tools::SetPrefBool(kBodyStuck, true);
    } else {
        CombinationFailed();
    }
}

void ExplorerRoomManager::PickUp(const std::string& item) {
    // The sprite fades only if PickUpItem reports success, so a refused item stays visible.
    if (PickUpItem(item, true)) Tools::FadeOutSprite(item);
}

void ExplorerRoomManager::LightLamp() { Tools::SetObjectActive("Light", OilStation::Platform); }

void ExplorerRoomManager::FeedBarrel() {
    // Without the block in the briefcase nothing is saved, so the flag cannot hide a block still
    // lying in the room.
    if (!ItemsManager::ContainsItem(OilStation::ConcreteBlock)) return;
    HUD::Instance()->RemoveItem(OilStation::ConcreteBlock);
    Tools::SetPrefBool(kSwallowed, true);
}

void ExplorerRoomManager::Explode() { std::abort(); }
