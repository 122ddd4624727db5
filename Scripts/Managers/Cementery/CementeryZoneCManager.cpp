/*
 * Runs burial zone C, where a pointed bar can be taken from the fence with a tool and put back
 * later. Whether the bar is drawn on entry depends on the briefcase alone, and DoCombination is
 * the place that leads from the tool to PickUpPointedBar.
 */
#include "Scripts/Managers/Cementery/CementeryZoneCManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"

ENGINE_REGISTER_COMPONENT(CementeryZoneCManager);

void CementeryZoneCManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CementeryBaseZoneManager>();
    t.Operation("PickUpPointedBar", &CementeryZoneCManager::PickUpPointedBar);
    t.Operation("ClickPointedBar", &CementeryZoneCManager::ClickPointedBar);
}

void CementeryZoneCManager::StartUp() {
    CementeryBaseZoneManager::StartUp();
    RestoreSceneState();
}

void CementeryZoneCManager::RestoreSceneState() {
    if (Held(Cemetery::PointedBar)) HideItem(Cemetery::PointedBar);
    RestoreSprinklers(Watered(Scenes::CemeteryZoneC));
}

void CementeryZoneCManager::PickUpPointedBar() { PickUpItem(Cemetery::PointedBar, true, true); }

void CementeryZoneCManager::ClickPointedBar() { Shout("pointed.bar.stuck"); }

void CementeryZoneCManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    // After the win the bar goes back whatever it is used on; before that it has to be used on the
    // fence.
    if ((Flag(PrefsKeys::Success) && item1->itemName == Cemetery::PointedBar) ||
        is(Cemetery::PointedBar, Cemetery::Fence)) {
        ReturnItem(Cemetery::PointedBar, true);
    } else if (is(Cemetery::ParrotKey, Cemetery::PointedBar) || is(Cemetery::ParrotKey, Cemetery::Fence)) {
        // The fence can still be used once the bar is gone, so without this test the key would
        // take a second bar.
        if (Held(Cemetery::PointedBar))
            Shout("already.have.bar");
        else
            PickUpPointedBar();
    } else if (is(Cemetery::Pliers, Cemetery::PointedBar)) {
        // The pliers get a remark of their own and leave the bar in place.
        Shout("use.pliers.on.fence");
    } else {
        CombinationFailed();
    }
}
