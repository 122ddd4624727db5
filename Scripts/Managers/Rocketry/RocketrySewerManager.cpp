/*
 * Gets the boat ready to carry the body through the sewer, and after the win lets the player take
 * it all back. Each action checks its conditions, changes flags and items, and then calls
 * FadeInSceneStates, which redraws water, boat, patch and body from the flags alone. DoCombination
 * sends items to the private actions, and ToClub lets the boat leave only when it is inflated and
 * the sand is in.
 */
#include "Scripts/Managers/Rocketry/RocketrySewerManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Managers/Rocketry/RocketrySewerRoadsManager.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketrySewerManager);

namespace {

using Keys = PrefsKeysRocketry;

constexpr const char* kLow = "EmptyWater";
constexpr const char* kHigh = "SandWater";
constexpr const char* kBoatDeflated = "BoatDeflated";
constexpr const char* kBoatInflated = "BoatInflated";
constexpr const char* kPatch = "Patch";
constexpr const char* kBodyBoat = "DeadBodyBoat";

// A missing parent or child is passed over, so the two water levels need not hold the same parts.
void SetChild(Engine::GameObject* parent, const std::string& name, bool on) {
    if (Engine::GameObject* child = parent ? parent->Find(name) : nullptr) child->SetActive(on);
}

void SetSpot(const std::string& name, bool on) {
    if (Engine::GameObject* spots = Engine::GameObject::FindGlobal(PrefsKeys::Spotlights))
        if (Engine::GameObject* spot = spots->Find(name)) spot->SetActive(on);
}

}  // namespace

void RocketrySewerManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Operation("ClickBoat", &RocketrySewerManager::ClickBoat);
    t.Operation("ClickPatch", &RocketrySewerManager::ClickPatch);
    t.Operation("PickUpBody", &RocketrySewerManager::PickUpBody);
    t.Operation("PickUpSand", &RocketrySewerManager::PickUpSand);
    t.Operation("ClickWater", &RocketrySewerManager::ClickWater);
    t.Operation("Back", &RocketrySewerManager::Back);
    t.Operation("ToClub", &RocketrySewerManager::ToClub);
}

void RocketrySewerManager::FadeInSceneStates() {
    // SandInSewer alone picks the water level. With it set, SandWater is the shown parent,
    // BoatWaterSpot, PatchWaterSpot and DeadBodyWaterSpot follow the flags, and their three Empty
    // counterparts are switched off; without it the roles swap.
    const bool high = Flag(Keys::SandInSewer);
    const std::string level = high ? "Water" : "Empty";
    const std::string other = high ? "Empty" : "Water";
    Engine::GameObject* shown = Engine::GameObject::FindGlobal(high ? kHigh : kLow);
    if (Engine::GameObject* hidden = Engine::GameObject::FindGlobal(high ? kLow : kHigh)) {
        for (size_t i = 0; i < hidden->childCount(); ++i) hidden->GetChild(i)->SetActive(false);
    }
    for (const char* marker : {"Boat", "Patch", "DeadBody"}) SetSpot(marker + other + "Spot", false);
    const bool boat = Flag(Keys::BoatOnSewer);
    const bool inflated = Flag(Keys::BoatInflated);
    // Patch and body need the boat: a BodyOnBoat flag still set while the boat is away shows
    // nothing here.
    const bool patch = boat && Flag(Keys::BoatFixed);
    const bool body = boat && Flag(Keys::BodyOnBoat);
    SetChild(shown, kBoatInflated, boat && inflated);
    SetChild(shown, kBoatDeflated, boat && !inflated);
    SetSpot("Boat" + level + "Spot", boat);
    SetChild(shown, kPatch, patch);
    SetSpot("Patch" + level + "Spot", patch);
    SetChild(shown, kBodyBoat, body);
    SetSpot("DeadBody" + level + "Spot", body);
    for (const char* part : {"Sand", "Sand1", "Sand2"}) SetChild(shown, part, high);
    for (const char* part : {"EmptyWater1", "EmptyWater2"}) SetChild(shown, part, !high);
    SetSpot("SandSpot", high);
}

void RocketrySewerManager::RestoreSceneState() {
    // ToClub sets BoatInClub on arrival but leaves BoatOnSewer set, so the boat is taken off this
    // water here, before the drawing reads the flag.
    if (Flag(Keys::BoatInClub)) SetFlag(Keys::BoatOnSewer, false);
    FadeInSceneStates();
}

void RocketrySewerManager::AfterRestore() {
    if (!Flag(Keys::ShoutSewer)) return;
    // RocketrySewerRoadsManager sets this flag when the player picks a tunnel that doesn't lead
    // on; clearing it keeps the remark to one per failed trip.
    SetFlag(Keys::ShoutSewer, false);
    Shout("need.guidance.through.canals");
}

void RocketrySewerManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    // After the win the boat and its patch can no longer go on. Pump tests for the win itself,
    // because the pump still has a use then.
    const bool won = Flag(PrefsKeys::Success);
    const bool onBoat = target == kBoatDeflated || target == kBoatInflated;
    const bool onDeflated = target == kBoatDeflated || target == kBodyBoat;
    // The tests run from top to bottom and the first match ends the method, so does.not.work is
    // left for pairs that none of them takes.
    if (item == R::Sand && (target == R::WaterSewer || target == R::Sewer || onBoat)) return PourSand();
    if (item == Common::DeadBody && target == R::WaterSewer) return Shout("use.body.on.water.sewer");
    if (item == R::Boat && (target == R::WaterSewer || target == R::Sand)) return won ? Shout("no.need") : LaunchBoat();
    if (item == Common::DeadBody && (onBoat || target == kPatch)) return LayBody();
    if (item == R::FabricGlued && onDeflated) return won ? Shout("no.need") : Patch();
    if (item == R::Fabric && onDeflated) return Shout(won ? "no.need" : "fabric.wont.stick");
    if (item == R::Glue && onDeflated) return Shout(won ? "no.need" : "use.glue.on.boat.directly");
    if (item == R::Glue && target == kBoatInflated) return Shout("boat.already.fixed");
    if (item == R::HandPump && (onBoat || target == kBodyBoat || target == kPatch)) return Pump();
    Shout("does.not.work");
}

void RocketrySewerManager::PourSand() {
    Play(SoundFx::WaterDrip);
    HUD::Instance()->RemoveItem(R::Sand);
    // The flag has to be set before the redraw, which would otherwise show the old water;
    // LaunchBoat, LayBody and Patch keep the same order.
    SetProgressFlag(Keys::SandInSewer, 1.0f);
    FadeInSceneStates();
}

void RocketrySewerManager::LaunchBoat() {
    Play(SoundFx::WaterDrip);
    HUD::Instance()->RemoveItem(R::Boat);
    SetProgressFlag(Keys::BoatOnSewer, 1.0f);
    FadeInSceneStates();
}

void RocketrySewerManager::LayBody() {
    PlayBodyFall();
    HUD::Instance()->RemoveItem(Common::DeadBody);
    SetProgressFlag(Keys::BodyOnBoat, 1.0f);
    FadeInSceneStates();
}

void RocketrySewerManager::Patch() {
    HUD::Instance()->RemoveItem(R::FabricGlued);
    SetProgressFlag(Keys::BoatFixed, 1.0f);
    PlayTextile();
    FadeInSceneStates();
}

void RocketrySewerManager::Pump() {
    // After the win the same tool empties the boat, and a boat already flat gets no.need.
    if (Flag(PrefsKeys::Success)) {
        if (!Flag(Keys::BoatInflated)) return Shout("no.need");
        Play(SoundFx::AirIn);
        SetFlag(Keys::BoatInflated, false);
        return FadeInSceneStates();
    }
    // Air goes in only past this test, which keeps an inflated boat a patched one; ClickPatch
    // holds to that by clearing both flags together.
    if (!Flag(Keys::BoatFixed)) return Shout("boat.punctured");
    if (Flag(Keys::BoatInflated)) return Shout("it.has.enough.air");
    Play(SoundFx::AirIn);
    SetProgressFlag(Keys::BoatInflated, 1.0f);
    FadeInSceneStates();
}

void RocketrySewerManager::ToClub() {
    const bool boat = Flag(Keys::BoatOnSewer);
    if (Held(Common::DeadBody) && !Flag(Keys::BodyOnBoat))
        return Shout(boat ? "should.put.body.on.boat" : "use.body.on.water.sewer");
    if (!boat) return Shout("got.to.club.no.transportation");
    const bool sand = Flag(Keys::SandInSewer);
    // Both air and high water are needed. Air without sand ends in got.to.club.no.sand, sand
    // without air in got.to.club.boat.deflated, and with neither the sand remark comes.
    if (Flag(Keys::BoatInflated) && sand) {
        StopTrack(MusicFx::LoopSewer);
        // The boat is where it comes out only once the player is there too.
        if (Flag(Keys::ClubSewerDiscovered))
            return GoTo(Scenes::RocketrySewerClub, SoundFx::WaterDrip, [] { SetFlag(Keys::BoatInClub, true); });
        // Until the club is discovered the trip goes through the tunnels from kEntry, and
        // BoatInClub is set there on reaching the club.
        return GoTo(Scenes::RocketrySewerRoads, SoundFx::WaterDrip,
                    [] { Tools::SetPrefInt(Keys::CurrentNode, RocketrySewerRoadsManager::kEntry); });
    }
    Shout(sand ? "got.to.club.boat.deflated" : "got.to.club.no.sand");
}

// After the win the room empties in reverse: sand first, then the air, then the patch, then the boat.
void RocketrySewerManager::ClickBoat() {
    if (!Flag(PrefsKeys::Success)) return ToClub();
    if (Flag(Keys::SandInSewer)) return Shout("should.pick.up.sand.first");
    if (Flag(Keys::BoatInflated)) return Shout("should.deflate.first");
    const bool patched = Flag(Keys::BoatFixed);
    const bool body = Flag(Keys::BodyOnBoat);
    // Room for everything is checked before a flag changes, so the boat is not left half taken up.
    // A patched boat with the body on it needs 1 + 1 + 1 = 3 free places.
    const int needed = 1 + (patched ? 1 : 0) + (body ? 1 : 0);
    if (static_cast<int>(ItemsManager::GetItems().size()) + needed > ItemsManager::MAX) return Shout("briefcase.full");
    // The patch comes off with the boat, so the glued fabric is never lost.
    if (patched) {
        SetFlag(Keys::BoatFixed, false);
        HUD::Instance()->AddItem(R::FabricGlued, true, true, false);
    }
    if (body) {
        SetFlag(Keys::BodyOnBoat, false);
        HUD::Instance()->AddItem(Common::DeadBody, true, true, false);
    }
    HUD::Instance()->AddItem(R::Boat, true, true, false);
    // BoatInflated needs no clearing here, since an inflated boat was turned away above.
    SetFlag(Keys::BoatOnSewer, false);
    FadeInSceneStates();
}

void RocketrySewerManager::ClickPatch() {
    if (!Flag(PrefsKeys::Success)) return ToClub();
    if (Flag(Keys::SandInSewer)) return Shout("should.pick.up.sand.first");
    if (BriefcaseFull()) return;
    // Read before the flags are cleared, as the sound of air plays only if the boat held some.
    const bool inflated = Flag(Keys::BoatInflated);
    SetFlag(Keys::BoatFixed, false);
    SetFlag(Keys::BoatInflated, false);
    FadeInSceneStates();
    if (inflated) Play(SoundFx::AirIn);
    HUD::Instance()->AddItem(R::FabricGlued, true, true, false);
}

void RocketrySewerManager::PickUpBody() {
    if (BriefcaseFull()) return;
    SetFlag(Keys::BodyOnBoat, false);
    FadeInSceneStates();
    HUD::Instance()->AddItem(Common::DeadBody, true, true, false);
}

void RocketrySewerManager::PickUpSand() {
    if (!Flag(PrefsKeys::Success)) return Shout("leave.sand.there");
    // Taking the sand lowers the water, so it has to wait until the boat is back from the club.
    if (Flag(Keys::BoatInClub)) return Shout("get.boat.back.to.init.sewer");
    if (BriefcaseFull()) return;
    SetFlag(Keys::SandInSewer, false);
    FadeInSceneStates();
    HUD::Instance()->AddItem(R::Sand, true, true, false);
}

void RocketrySewerManager::ClickWater() {
    Shout(Flag(Keys::SandInSewer) ? "click.water.sand.in.sewer" : "click.water.no.sand.in.sewer");
}

void RocketrySewerManager::Back() { GoThroughDoor(Scenes::RocketryAlley, SoundFx::FootstepsMetal, MusicFx::LoopSewer); }
