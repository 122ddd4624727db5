/*
 * Lets the player take two tools from the shelves, put them back, and go on to the electric box or
 * out to the yard. StartUp plays the progress tune and then hides the tools already in the
 * briefcase. DoCombination decides what a held tool does here, with putting back after a win tried
 * before the ordinary rules.
 */
#include "Scripts/Managers/Cementery/CementeryDepositInteriorManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CementeryDepositInteriorManager);

void CementeryDepositInteriorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CementeryBaseManager>();
    t.Operation("PickUpPliers", &CementeryDepositInteriorManager::PickUpPliers);
    t.Operation("PickUpParrotKey", &CementeryDepositInteriorManager::PickUpParrotKey);
    t.Operation("ClickDoor", &CementeryDepositInteriorManager::ClickDoor);
    t.Operation("ClickElectricBox", &CementeryDepositInteriorManager::ClickElectricBox);
}

void CementeryDepositInteriorManager::StartUp() {
    CementeryBaseManager::StartUp();
    Tools::PlayProgressTune();
    RestoreSceneState();
}

// Only what is held is hidden, so a tool put back on the shelves is there again on the next entry.
void CementeryDepositInteriorManager::RestoreSceneState() {
    if (Held(Cemetery::Pliers)) HideItem(Cemetery::Pliers);
    if (Held(Cemetery::ParrotKey)) HideItem(Cemetery::ParrotKey);
}

void CementeryDepositInteriorManager::PickUpPliers() { PickUpItem(Cemetery::Pliers, true, true); }

void CementeryDepositInteriorManager::PickUpParrotKey() { PickUpItem(Cemetery::ParrotKey, true, true); }

void CementeryDepositInteriorManager::ClickDoor() {
    Tools::LoadScene(Scenes::CemeteryDepositExterior, SoundFx::WoodDoorClose);
}

// The box opens on a plain tap too; no tool is needed to look inside.
void CementeryDepositInteriorManager::ClickElectricBox() { Tools::LoadScene(Scenes::CemeteryEnergyThermals); }

void CementeryDepositInteriorManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    // This has to come first: when it reports the tool as handled, the box and shelf rules below
    // are skipped.
    if (PutBackAfterWin(item1, {Cemetery::Pliers, Cemetery::ParrotKey})) return;
    // Either tool goes back by the name of the item in hand, so one branch serves both.
    if (is(Cemetery::Pliers, Cemetery::DepositShelves) || is(Cemetery::ParrotKey, Cemetery::DepositShelves))
        ReturnItem(item1->itemName, true);
    else if (is(Cemetery::ElectricBox, Cemetery::Pliers))
        ClickElectricBox();
    else if (is(Cemetery::ElectricBox, Cemetery::ParrotKey))
        Shout("another.tool.more.suitable");
    else
        CombinationFailed();
}
