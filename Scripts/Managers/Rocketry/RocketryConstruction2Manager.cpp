/*
 * Runs the second floor, where the ladder is kept and a rod can be taken. The ladder and its
 * shadow are separate objects, so restoring, returning and picking up each handle both. A rod
 * taken here is not one of the floor's own items, so using it on the ground gets the shared
 * "another floor" answer.
 */
#include "Scripts/Managers/Rocketry/RocketryConstruction2Manager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryConstruction2Manager);

void RocketryConstruction2Manager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryConstructionBaseManager>();
    t.Operation("PickUpLadder", &RocketryConstruction2Manager::PickUpLadder);
    t.Operation("PickUpRod", &RocketryConstruction2Manager::PickUpRod);
    t.Operation("Downstairs", &RocketryConstruction2Manager::Downstairs);
    t.Operation("Upstairs", &RocketryConstruction2Manager::Upstairs);
}

namespace {

constexpr const char* kLadderShadow = "LadderShadow";

}  // namespace

void RocketryConstruction2Manager::RestoreSceneState() {
    const bool away = Flag(Keys::LadderUsedClub) || Flag(Keys::LadderUsedTestSite) || Flag(Keys::LadderInFlat);
    HideIfGone(R::Ladder, away);
    // The shadow must go in the same cases as the ladder, including while it is carried, or it
    // would lie on the floor alone.
    if (away || Held(R::Ladder)) Tools::SetObjectInactive(kLadderShadow);
    // One rod at a time: this one stays hidden while a rod is in the briefcase.
    HideIfGone(R::Rod);
    SetupScaffold(2);
}

void RocketryConstruction2Manager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    // Before the win the ladder goes back only on this floor's ground; once Success is set, using
    // it on anything here returns it.
    if (item == R::Ladder && (Flag(PrefsKeys::Success) || target == R::ConstructionFloor)) {
        Tools::FadeInSprite(kLadderShadow, PrefsKeys::SceneElements);
        return ReturnItem(R::Ladder, true);
    }
    if (SharedCombination(item, target)) return;
    Shout("does.not.work");
}

void RocketryConstruction2Manager::PickUpLadder() {
    if (BriefcaseFull()) return;
    // The shadow fades only if the pick-up succeeded, so a refused ladder keeps it.
    if (PickUpItem(R::Ladder, true)) Tools::FadeOutSprite(kLadderShadow);
}

void RocketryConstruction2Manager::PickUpRod() {
    if (!Held(R::Rod)) PickUpItem(R::Rod, true);
}

void RocketryConstruction2Manager::Upstairs() { Stairs(Scenes::RocketryConstruction3); }

void RocketryConstruction2Manager::Downstairs() { Stairs(Scenes::RocketryConstruction1); }
