/*
 * Turns clicks and item drops in the alley into stored flags, from which RestoreSceneState
 * rebuilds the picture on a later visit. The sand travels between the briefcase and the scaffold,
 * and SandInScaffold tells which of the two a restored scene shows. The scaffold's own position
 * comes from RocketryScaffoldControl, and its parts are in view here only at position 0. Fades
 * take time, so the manhole, dumpster and sand store their state apart from them, while plain
 * members block a repeated action during a fade.
 */
#include "Scripts/Managers/Rocketry/RocketryAlleyManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Managers/Rocketry/RocketryScaffoldControl.h"
#include "Scripts/Model/CollectibleDudoVevare.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryAlleyManager);

namespace {

constexpr const char* kSewerOpen = "SewerOpen";
constexpr const char* kSewerClose = "SewerClose";
constexpr const char* kDumpsterOpen = "DumpsterOpen";
constexpr const char* kDumpsterClose = "DumpsterClose";
constexpr const char* kUnderwear = "Underwear";
constexpr const char* kScaffold = "Scaffold";
constexpr const char* kScaffoldSand = "ScaffoldSand";
constexpr const char* kScaffoldSpot = "ScaffoldSpot";

}  // namespace

void RocketryAlleyManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Operation("Back", &RocketryAlleyManager::Back);
    t.Operation("ClickSewer", &RocketryAlleyManager::ClickSewer);
    t.Operation("ClickTrashcan", &RocketryAlleyManager::ClickTrashcan);
    t.Operation("PickUpSand", &RocketryAlleyManager::PickUpSand);
    t.Operation("ClickScaffold", &RocketryAlleyManager::ClickScaffold);
    t.Operation("PickScisors", &RocketryAlleyManager::PickScisors);
    t.Operation("ClickCone", &RocketryAlleyManager::ClickCone);
}

void RocketryAlleyManager::RestoreSceneState() {
    HideIfGone(R::Scisors);
    ShowState(Flag(Keys::SewerOpen), kSewerOpen, kSewerClose);
    SetupScaffold(0);
    ShowState(Flag(Keys::TrashcanOpened), kDumpsterOpen, kDumpsterClose);
    // The underwear stays in view only while collectibles are on and this one has not been found
    // yet.
    if (!CollectablesOn() || HasCollectible(CollectibleDudoVevare::Underwear)) Tools::SetObjectInactive(kUnderwear);
}

// The argument is ignored: the position is read from RocketryScaffoldControl. MovingWithScaffold
// is cleared first, whichever branch follows. At position 0 the scaffold stays and only missing
// sand is hidden; at position 2, say, the scaffold, its sand and its spot are all hidden.
void RocketryAlleyManager::SetupScaffold(int) {
    SetFlag(Keys::MovingWithScaffold, false);
    if (RocketryScaffoldControl::Position() == 0) {
        if (!Flag(Keys::SandInScaffold)) Tools::SetObjectInactive(kScaffoldSand);
        return;
    }
    for (const char* part : {kScaffold, kScaffoldSand, kScaffoldSpot}) Tools::SetObjectInactive(part);
}

void RocketryAlleyManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    // Runs before the chain, so after a success the scissors get no further than this, whatever
    // they are dropped on.
    if (item1->itemName == R::Scisors && Flag(PrefsKeys::Success)) return ReturnItem(R::Scisors, true);
    RunChain(GetCombination(item1, item2), {
        {R::Sewer, R::Rod, [] { ToggleManhole(Keys::SewerOpen, true); }},
        {R::Scisors, R::Dumpster, [this] { ReturnItem(R::Scisors, true); }},
        {R::Scisors, R::Sewer, [] { Shout("use.scissors.on.sewer"); }},
        {R::Rod, kUnderwear,
         [this] {
             // The sprite can still be hit while it fades; without this guard a second drop of the
             // rod would report the same collectible again.
             if (takingUnderwear) return;
             takingUnderwear = true;
             Tools::FadeOutSprite(kUnderwear);
             PickUpItem();
         }},
        {R::Dumpster, R::FabricGlued, [] { Shout(Flag(PrefsKeys::Success) ? "should.fix.coat" : "i.might.need.that"); }},
        {Common::DeadBody, R::Dumpster, [this] { BodyIntoDumpster(); }},
        {R::Sand, R::Scaffold,
         [] {
             HUD::Instance()->RemoveItem(R::Sand);
             Tools::FadeInSprite(kScaffoldSand, PrefsKeys::SceneElements);
             SetFlag(Keys::SandInScaffold, true);
         }},
    });
}

void RocketryAlleyManager::PickUpItem() { FindCollectible(CollectibleDudoVevare::Underwear); }

// A closed lid is answered before a success is looked at. Only an open dumpster before the win
// takes the body, and that stores BodyInTrashcan and leads straight to the loss.
void RocketryAlleyManager::BodyIntoDumpster() {
    if (!Flag(Keys::TrashcanOpened)) return Shout("trashcan.closed");
    if (Flag(PrefsKeys::Success)) return Shout("does.not.work");
    HUD::Instance()->RemoveItem(Common::DeadBody);
    PlayBodyFall();
    SetFlag(Keys::BodyInTrashcan, true);
    LoseByGarbage("Rocketry", 3, MusicFx::CityNight);
}

void RocketryAlleyManager::Back() {
    // The sand must stay in the alley. This test comes first, so a player holding both sand and
    // body hears about the sand and CaughtWithBody is not asked.
    if (Held(R::Sand)) return Shout("cant.leave.with.sand");
    if (CaughtWithBody()) return;
    GoTo(Scenes::RocketryStreet, SoundFx::Footsteps);
}

void RocketryAlleyManager::ClickSewer() {
    if (!Flag(Keys::SewerOpen)) return Shout("cant.open.it");
    GoThroughDoor(Scenes::RocketrySewer, SoundFx::FootstepsMetal, MusicFx::CityNight);
}

void RocketryAlleyManager::ClickTrashcan() {
    // Clicks are dropped until the fade reports its end; otherwise a second one would flip the
    // flag while both lid sprites are half shown.
    if (opening) return;
    opening = true;
    Play(SoundFx::PlasticOpen);
    // TurnOver is given the state before the click, and the opposite is stored at once. From
    // closed, open is false and the flag becomes true without waiting for the fade, so leaving
    // early still restores an open lid.
    const bool open = Flag(Keys::TrashcanOpened);
    TurnOver(open, kDumpsterOpen, kDumpsterClose, Engine::BindTo(this, [this] { opening = false; }));
    SetFlag(Keys::TrashcanOpened, !open);
}

void RocketryAlleyManager::PickUpSand() {
    // Room is checked before anything changes, so a full briefcase leaves the sand lying in the
    // scaffold with its flag set. After a success the sand is no longer taken, and the click
    // counts as one on the scaffold.
    if (BriefcaseFull()) return;
    if (Flag(PrefsKeys::Success)) return ClickScaffold();
    if (picking) return;
    picking = true;
    SetFlag(Keys::SandInScaffold, false);
    Tools::FadeOutSprite(kScaffoldSand, true, Engine::BindTo(this, [this] { picking = false; }));
    BaseManager::PickUpItem(R::Sand, true);
}

void RocketryAlleyManager::ClickScaffold() {
    if (Held(R::Sand)) return Shout("should.place.sand.scaffold");
    if (RocketryScaffoldControl::Position() != 0) return Shout("scaffold.down.here");
    RocketryScaffoldControl::Open();
}
