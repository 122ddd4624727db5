/*
 * Runs the reception room: the map and the garbage bin can be taken and put back, and two exits
 * check what the player holds. StartUp calls the base, starts the birds and then restores the
 * room, ending with the police check. The map in the briefcase and the map button on the HUD
 * belong together, so PickUpMap and ReturnMap change both.
 */
#include "Scripts/Managers/Cementery/CementeryReceptionManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CementeryReceptionManager);

void CementeryReceptionManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CementeryBaseManager>();
    t.Operation("PickUpMap", &CementeryReceptionManager::PickUpMap);
    t.Operation("ReturnMap", &CementeryReceptionManager::ReturnMap);
    t.Operation("PickUpTrashcan", &CementeryReceptionManager::PickUpTrashcan);
    t.Operation("GoToEntrance", &CementeryReceptionManager::GoToEntrance);
    t.Operation("GoToDeposit", &CementeryReceptionManager::GoToDeposit);
    t.Operation("CheckLost", &CementeryReceptionManager::CheckLost);
}

void CementeryReceptionManager::StartUp() {
    CementeryBaseManager::StartUp();
    StartBirds();
    RestoreSceneState();
}

void CementeryReceptionManager::RestoreSceneState() {
    // The bin may be carried under either of two item names, and both mean that it no longer
    // stands here.
    if (Held(Cemetery::GarbageBin) || Held(Cemetery::DeadBodyTrashcan)) HideItem(Cemetery::GarbageBin);
    if (Held(Cemetery::Map)) HideItem(Cemetery::Map);
    CheckLost();
}

void CementeryReceptionManager::CheckLost() {
    // The qualifier is needed: the method without arguments hides the base overload, so an
    // unqualified call with this list would not compile.
    BaseManager::CheckLost({{"Cop1", 1.0f, false}, {"Cop2", 1.0f, true}, {"Tape1", 1.0f, false}, {"Tape2", 0.0f, false}});
}

void CementeryReceptionManager::PickUpMap() {
    // The map button follows the map only once the briefcase took it.
    if (PickUpItem(Cemetery::Map, true, true)) HUD::Instance()->ActivateMapIcon();
}

void CementeryReceptionManager::ReturnMap() {
    HUD::Instance()->DeactivateMapIcon();
    ReturnItem(Cemetery::Map, true);
}

void CementeryReceptionManager::PickUpTrashcan() { PickUpItem(Cemetery::GarbageBin, true, true); }

// The way to the grounds opens the travel map instead of loading a scene, so without the map there
// is just a remark.
void CementeryReceptionManager::GoToEntrance() {
    if (Held(Cemetery::Map))
        ShowMap();
    else
        Shout("reception.hit.far.away");
}

void CementeryReceptionManager::GoToDeposit() {
    // Carrying the body this way leads to its discovery, and the deposit is not loaded.
    if (Held(Common::DeadBody))
        BodyDiscovered();
    else
        Tools::LoadScene(Scenes::CemeteryDepositExterior, SoundFx::Footsteps);
}

void CementeryReceptionManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const bool won = Flag(PrefsKeys::Success);
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    // After the win the dragged item's name is enough: the map used on the floor goes back to the
    // table. Before the win the same pair fails.
    if ((won && item1->itemName == Cemetery::Map) || is(Cemetery::Map, Cemetery::Table))
        ReturnMap();
    else if ((won && item1->itemName == Cemetery::GarbageBin) || is(Cemetery::GarbageBin, Cemetery::ReceptionFloor))
        ReturnItem(Cemetery::GarbageBin, true);
    else
        CombinationFailed();
}
