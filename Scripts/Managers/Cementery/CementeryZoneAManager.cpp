/*
 * Sets up burial zone A, where the sprinklers are restored from the zone's watered state after the
 * base start-up.
 */
#include "Scripts/Managers/Cementery/CementeryZoneAManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Scenes.h"

ENGINE_REGISTER_COMPONENT(CementeryZoneAManager);

void CementeryZoneAManager::Describe(Engine::TypeInfo& t) { t.Inherit<CementeryBaseZoneManager>(); }

void CementeryZoneAManager::StartUp() {
    CementeryBaseZoneManager::StartUp();
    RestoreSceneState();
}

void CementeryZoneAManager::RestoreSceneState() { RestoreSprinklers(Watered(Scenes::CemeteryZoneA)); }

// Neither argument is read, so null is accepted here.
void CementeryZoneAManager::DoCombination(GridItem*, Interactable*) { CombinationFailed(); }
