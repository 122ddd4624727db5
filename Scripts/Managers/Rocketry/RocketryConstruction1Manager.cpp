/*
 * Runs the site's first floor, where the band lies and the stairs lead out to the street. On entry
 * it hides a band that is spent and has the base class set up the scaffold as seen from floor 1.
 * Items used here pass the shared floor rules first, then this floor's own.
 */
#include "Scripts/Managers/Rocketry/RocketryConstruction1Manager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryConstruction1Manager);

void RocketryConstruction1Manager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryConstructionBaseManager>();
    t.Operation("PickUpBand", &RocketryConstruction1Manager::PickUpBand);
    t.Operation("Downstairs", &RocketryConstruction1Manager::Downstairs);
    t.Operation("Upstairs", &RocketryConstruction1Manager::Upstairs);
}

void RocketryConstruction1Manager::RestoreSceneState() {
    HideIfGone(R::Band, Flag(Keys::BandUsed) || Flag(Keys::BodyInSpace));
    SetupScaffold(1);
}

void RocketryConstruction1Manager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    if (SharedCombination(item, target)) return;
    // The band gets this far because it is in OwnItems, so SharedCombination doesn't send it to
    // another floor.
    if (item == R::Band && target == R::ConstructionFloor) return ReturnItem(R::Band, true);
    Shout("does.not.work");
}

void RocketryConstruction1Manager::PickUpBand() { PickUpItem(R::Band, true); }

void RocketryConstruction1Manager::Upstairs() { Stairs(Scenes::RocketryConstruction2); }

void RocketryConstruction1Manager::Downstairs() {
    // A true answer cancels the move to the street; Upstairs stays inside the site and makes no
    // such check.
    if (CaughtWithBody()) return;
    Stairs(Scenes::RocketryStreet);
}
