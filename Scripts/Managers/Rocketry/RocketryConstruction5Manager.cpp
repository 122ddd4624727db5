/*
 * Runs the top floor, which holds the glue and the sand. The sand can't go down the stairs; it
 * goes into the scaffold, which sets SandInScaffold and makes it show wherever the scaffold is
 * seen hanging. After the win it can be taken out again and put back on the floor.
 */
#include "Scripts/Managers/Rocketry/RocketryConstruction5Manager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryConstruction5Manager);

void RocketryConstruction5Manager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryConstructionBaseManager>();
    t.Operation("PickUpSand", &RocketryConstruction5Manager::PickUpSand);
    t.Operation("PickUpGlue", &RocketryConstruction5Manager::PickUpGlue);
    t.Operation("PickUpScaffoldSand", &RocketryConstruction5Manager::PickUpScaffoldSand);
    t.Operation("Downstairs", &RocketryConstruction5Manager::Downstairs);
}

namespace {

constexpr const char* kSand2 = "Sand2";
constexpr const char* kScaffoldSand = "ScaffoldSand";

}  // namespace

void RocketryConstruction5Manager::RestoreSceneState() {
    const bool away = Flag(Keys::SandInScaffold) || Flag(Keys::SandInSewer);
    HideIfGone(R::Sand, away);
    // Sand2 is a second sprite of the same sand, so it needs the carried case spelled out as well.
    if (away || Held(R::Sand)) Tools::SetObjectInactive(kSand2);
    HideIfGone(R::Glue);
    SetupScaffold(5);
}

void RocketryConstruction5Manager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    const bool won = Flag(PrefsKeys::Success);
    if (item == R::Glue && (won || target == R::ConstructionFloor)) return ReturnItem(R::Glue, true);
    // Tested before the return below, so that even after the win sand used on the scaffold goes
    // into it and not onto the floor. The position isn't checked here: SetupScaffold(5) has hidden
    // the scaffold unless it hangs at this floor.
    if (item == R::Sand && target == R::Scaffold) {
        HUD::Instance()->RemoveItem(R::Sand);
        Tools::FadeInSprite(kScaffoldSand, PrefsKeys::SceneElements);
        PlayTextile();
        SetProgressFlag(Keys::SandInScaffold, 1.0f);
        return;
    }
    if (item == R::Sand && (won || target == R::ConstructionFloor)) {
        Tools::FadeInSprite(kSand2, PrefsKeys::Items);
        return ReturnItem(R::Sand, true);
    }
    if (SharedCombination(item, target)) return;
    Shout("does.not.work");
}

void RocketryConstruction5Manager::PickUpSand() {
    // A full briefcase must be refused before Sand2 starts to fade, or that sprite would vanish
    // with the sand still lying there.
    if (picking || BriefcaseFull()) return;
    picking = true;
    PickUpItem(R::Sand, true);
    Tools::FadeOutSprite(kSand2, true, Engine::BindTo(this, [this] { picking = false; }));
}

void RocketryConstruction5Manager::PickUpGlue() { PickUpItem(R::Glue, true); }

void RocketryConstruction5Manager::PickUpScaffoldSand() {
    // Until the win a tap on this sand counts as a tap on the scaffold itself, so the load can't
    // be taken back out.
    if (!Flag(PrefsKeys::Success)) return ClickScaffold();
    if (pickingsand || BriefcaseFull()) return;
    pickingsand = true;
    HUD::Instance()->AddItem(R::Sand, true, true, false);
    Tools::FadeOutSprite(kScaffoldSand, true, Engine::BindTo(this, [this] { pickingsand = false; }));
    SetFlag(Keys::SandInScaffold, false);
}

void RocketryConstruction5Manager::Downstairs() {
    if (Held(R::Sand)) return Shout("cant.leave.with.sand");
    Stairs(Scenes::RocketryConstruction4);
}
