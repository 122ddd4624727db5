/*
 * Runs the fourth floor, the place where rods are returned. A rod is hidden only while one is
 * carried, with no used-up flag, so there is another to take once the last has left the briefcase.
 */
#include "Scripts/Managers/Rocketry/RocketryConstruction4Manager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryConstruction4Manager);

void RocketryConstruction4Manager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryConstructionBaseManager>();
    t.Operation("PickUpRod", &RocketryConstruction4Manager::PickUpRod);
    t.Operation("Downstairs", &RocketryConstruction4Manager::Downstairs);
    t.Operation("Upstairs", &RocketryConstruction4Manager::Upstairs);
}

void RocketryConstruction4Manager::RestoreSceneState() {
    HideIfGone(R::Rod);
    SetupScaffold(4);
}

void RocketryConstruction4Manager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    // The ground and the pile both take the rod back; after the win any target does. This test
    // comes before the shared rules.
    if (item == R::Rod && (Flag(PrefsKeys::Success) || target == R::ConstructionFloor || target == R::Rods))
        return ReturnItem(R::Rod, true);
    if (SharedCombination(item, target)) return;
    Shout("does.not.work");
}

void RocketryConstruction4Manager::PickUpRod() {
    // One rod at a time: a tap while holding one does nothing, without a message.
    if (!Held(R::Rod)) PickUpItem(R::Rod, true);
}

void RocketryConstruction4Manager::Upstairs() { Stairs(Scenes::RocketryConstruction5); }

void RocketryConstruction4Manager::Downstairs() { Stairs(Scenes::RocketryConstruction3); }
