/*
 * Runs the third floor, where the ladder can bridge the gap to the flat. The bridge is the stored
 * flag LadderInFlat: laying the ladder sets it, taking it back clears it, and crossing requires
 * it. The flat's manager uses the same flag, so the bridge shows from both sides. Laying it also
 * needs the scaffold to hang at floor 3.
 */
#include "Scripts/Managers/Rocketry/RocketryConstruction3Manager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Managers/Rocketry/RocketryScaffoldControl.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryConstruction3Manager);

void RocketryConstruction3Manager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryConstructionBaseManager>();
    t.Field("tv", &RocketryConstruction3Manager::tv);
    t.Operation("PickUpLadderFromScaffold", &RocketryConstruction3Manager::PickUpLadderFromScaffold);
    t.Operation("ClickFlat", &RocketryConstruction3Manager::ClickFlat);
    t.Operation("Downstairs", &RocketryConstruction3Manager::Downstairs);
    t.Operation("Upstairs", &RocketryConstruction3Manager::Upstairs);
}

namespace {

constexpr const char* kLadderScaffold = "LadderScaffold";
constexpr const char* kLadderScaffoldSpot = "LadderScaffoldSpot";

}  // namespace

void RocketryConstruction3Manager::RestoreSceneState() {
    // The screen follows the setting that the flat's own TV switch stores, and counts as on until
    // that is first written.
    if (Engine::GameObject* screen = tv.Get()) screen->SetActive(Tools::GetPrefBool(Keys::TVOn, true));
    if (!Flag(Keys::LadderInFlat)) {
        Tools::SetObjectInactive(kLadderScaffold);
        Tools::SetObjectInactive(kLadderScaffoldSpot);
    }
    SetupScaffold(3);
}

void RocketryConstruction3Manager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    if (item == R::Ladder && (target == R::Scaffold || target == R::FlatWindow || target == "ScaffoldDown")) {
        // With the scaffold at 3 any of the three targets lays the ladder. With it at 2, the
        // window answers that the ladder can't reach and the other two send it to another floor;
        // the ladder stays in the briefcase.
        if (RocketryScaffoldControl::Position() != 3)
            return Shout(target == R::FlatWindow ? "ladder.cant.reach.flat" : "return.another.floor");
        Play(SoundFx::MetalHit);
        HUD::Instance()->RemoveItem(R::Ladder);
        SetProgressFlag(Keys::LadderInFlat, 1.0f);
        Tools::FadeInSprite(kLadderScaffold, PrefsKeys::SceneElements);
        Tools::SetObjectActive(kLadderScaffoldSpot, PrefsKeys::Spotlights);
        return;
    }
    if (SharedCombination(item, target)) return;
    Shout("does.not.work");
}

void RocketryConstruction3Manager::PickUpLadderFromScaffold() {
    // The picking flag blocks a second tap until the fade ends, which would otherwise add the
    // ladder twice. A full briefcase is refused before the flag or the sprite changes.
    if (picking || BriefcaseFull()) return;
    picking = true;
    SetFlag(Keys::LadderInFlat, false);
    Tools::SetObjectInactive(kLadderScaffoldSpot);
    Tools::FadeOutSprite(kLadderScaffold, true, Engine::BindTo(this, [this] { picking = false; }));
    HUD::Instance()->AddItem(R::Ladder, true, true, false);
}

void RocketryConstruction3Manager::ClickFlat() {
    if (!Flag(Keys::LadderInFlat)) return Shout("constrictuin.hit.flat");
    // Sand must not leave the site this way either, just as the top floor's stairs refuse it.
    if (Held(R::Sand)) return Shout("cant.leave.with.sand");
    GoTo(Scenes::RocketryFlat, SoundFx::Footsteps);
}

void RocketryConstruction3Manager::Upstairs() { Stairs(Scenes::RocketryConstruction4); }

void RocketryConstruction3Manager::Downstairs() { Stairs(Scenes::RocketryConstruction2); }
