/*
 * Runs the garage: a car trunk that opens and closes, the nitrous bottle in it, the boat and the
 * chemical lights. TrunkOpen decides whether the contents can be seen, while BodyInTrunk is stored
 * apart from it, so the body stays inside a closed trunk. Putting the body there records a loss
 * and brings up the finish screen; taking it out reverses both. The remaining pairs return items
 * or answer with a message.
 */
#include "Scripts/Managers/Rocketry/RocketryGarageManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryGarageManager);

namespace {

constexpr const char* kTrunkOpen = "TrunkOpen";
constexpr const char* kTrunkClose = "TrunkClose";
constexpr const char* kNOSDeadBody = "NOSDeadBody";
constexpr const char* kBodySpot = "DeadBodySpot";
constexpr const char* kNOSSpot = "NOSSpot";

}  // namespace

void RocketryGarageManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Operation("ClickTrunk", &RocketryGarageManager::ClickTrunk);
    t.Operation("ClickDeadBody", &RocketryGarageManager::ClickDeadBody);
    t.Operation("PickUpBoat", &RocketryGarageManager::PickUpBoat);
    t.Operation("PickUpLights", &RocketryGarageManager::PickUpLights);
    t.Operation("ClickCar", &RocketryGarageManager::ClickCar);
    t.Operation("ClickBicycle", &RocketryGarageManager::ClickBicycle);
    t.Operation("ClickMotorcycle", &RocketryGarageManager::ClickMotorcycle);
    t.Operation("Back", &RocketryGarageManager::Back);
}

void RocketryGarageManager::RestoreSceneState() {
    // The trunk is two sprites, one of them faded out, which lets ClickTrunk fade from one to the
    // other. With the trunk closed, bottle and body are hidden wherever they are; with it open,
    // each shows only if it is inside.
    if (Flag(Keys::TrunkOpen)) {
        Tools::InitSpriteFadedOut(kTrunkClose);
        if (!ShowBody()) HideItem(Common::DeadBody);
        if (!NOSInTrunk()) HideItem(R::NOS);
    } else {
        Tools::InitSpriteFadedOut(kTrunkOpen);
        HideItem(R::NOS);
        HideItem(Common::DeadBody);
    }
    if (!ShowBody()) Tools::SetObjectInactive(kNOSDeadBody);
    HideIfGone(R::Boat, Flag(Keys::BoatOnSewer) || Flag(Keys::BoatInClub));
    const size_t placed = Tools::GetPrefIntArrayUpTo(Keys::LightsInPosition, Keys::MaxLights).size();
    // The lights count as gone only when all MaxLights have been placed; one short of that, they
    // are hidden only while carried.
    HideIfGone(R::ChemicalLights, static_cast<int>(placed) >= Keys::MaxLights);
}

void RocketryGarageManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    // After the win the boat goes back on any target. The lights do too, but still by way of
    // ReturnLights, so its condition holds even then.
    if (Flag(PrefsKeys::Success)) {
        if (item == R::Boat) return ReturnItem(R::Boat, true);
        if (item == R::ChemicalLights) return ReturnLights();
    }
    RunChain(GetCombination(item1, item2), {
        {R::Boat, R::HandPump, [] { Shout("should.not.inflate.here"); }},
        {R::Bicycle, R::ChemicalLights, [this] { ReturnLights(); }},
        {R::Boat, R::ParkingSpace, [this] { ReturnItem(R::Boat, true); }},
        {R::Wrench, R::NOS,
         [this] {
             // Describe registers no tap for the bottle, so this pair is how the garage hands it
             // out.
             Play(SoundFx::Wrench);
             PickUpItem(R::NOS, true);
         }},
        {R::Car, R::NOS, [] { Shout("i.might.need.that"); }},
        {R::Trunk, R::NOS, [] { Shout("i.might.need.that"); }},
        {R::Car, R::Wrench, [] { Shout("im.not.stealing"); }},
        {R::Bicycle, R::Wrench, [] { Shout("im.not.stealing"); }},
        {R::Motorcycle, R::Wrench, [] { Shout("im.not.stealing"); }},
        {R::Car, Common::DeadBody, [this] { BodyIntoTrunk(); }},
        {R::Trunk, Common::DeadBody, [this] { BodyIntoTrunk(); }},
        {R::NOS, Common::DeadBody, [this] { BodyIntoTrunk(); }},
    });
}

void RocketryGarageManager::BodyIntoTrunk() {
    // Car, trunk and bottle all lead here, so the closed trunk is checked once for the three of
    // them.
    if (!Flag(Keys::TrunkOpen)) return Shout("trunk.closed");
    // Comes before the body leaves the briefcase, so a refused loss changes nothing.
    if (!RecordLoss(4, false)) return Shout("does.not.work");
    HUD::Instance()->RemoveItem(Common::DeadBody);
    PlayBodyFall();
    SetFlag(Keys::BodyInTrunk, true);
    Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
    Tools::SetObjectActive(kBodySpot, PrefsKeys::Spotlights);
    Tools::SetObjectActive(kNOSDeadBody, PrefsKeys::SceneElements);
    HUD::Instance()->ShowFinishMission();
}

void RocketryGarageManager::ReturnLights() {
    // A single light still placed in the city blocks the return: with none stored the lights go
    // back, with one the player is told to collect them all.
    if (!Tools::GetPrefIntArrayUpTo(Keys::LightsInPosition, Keys::MaxLights).empty())
        return Shout("need.to.get.all.lights.from.city");
    ReturnItem(R::ChemicalLights, true);
}

// Taking the body back out undoes the loss.
void RocketryGarageManager::ClickDeadBody() {
    if (BriefcaseFull()) return;
    // If the pick-up fails, the body, its flag and the recorded loss all stay as they were; the
    // steps below run only once the body is in the briefcase.
    if (!PickUpItem(Common::DeadBody, true)) return;
    SetFlag(Keys::BodyInTrunk, false);
    Tools::SetObjectInactive(kNOSDeadBody);
    HUD::Instance()->HideFinishMission();
    StopTrack(MusicFx::Thriller1);
    StopTrack(MusicFx::Thriller2);
    UndoLoss();
}

void RocketryGarageManager::ClickTrunk() {
    // Taps are ignored until the fade ends, so the two sprites can't be caught halfway between
    // states.
    if (openingTrunk) return;
    openingTrunk = true;
    // Passed to the fade of the open-trunk sprite in both branches, so one tap releases the lock
    // once.
    auto done = Engine::BindTo(this, [this] { openingTrunk = false; });
    // The state before the tap: true means this tap closes the trunk. The opposite is stored at
    // the end.
    const bool open = Flag(Keys::TrunkOpen);
    if (open) {
        Play(SoundFx::TrunkClose);
        Tools::FadeOutSprite(kTrunkOpen, true, done);
        Tools::FadeInSprite(kTrunkClose, PrefsKeys::SceneElements);
        // The contents fade with the lid but their flags are left alone, so the next opening
        // brings back the same things.
        if (ShowBody()) {
            Tools::FadeOutSprite(Common::DeadBody);
            Tools::SetObjectInactive(kNOSDeadBody);
        }
        if (NOSInTrunk()) {
            Tools::FadeOutSprite(R::NOS);
            Tools::SetObjectInactive(kNOSSpot);
        }
        // A closed trunk counts towards putting things back; opening it takes that credit away
        // again.
        Tools::AddReturnProgressPref(Keys::TrunkOpen);
    } else {
        Play(SoundFx::TrunkOpen);
        Tools::FadeInSprite(kTrunkOpen, PrefsKeys::SceneElements, done);
        Tools::FadeOutSprite(kTrunkClose);
        if (ShowBody()) {
            Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
            Tools::SetObjectActive(kBodySpot, PrefsKeys::Spotlights);
        }
        if (NOSInTrunk()) {
            Tools::FadeInSprite(R::NOS, PrefsKeys::Items);
            Tools::SetObjectActive(kNOSSpot, PrefsKeys::Spotlights);
        }
        Tools::RemoveReturnProgressPref(Keys::TrunkOpen);
    }
    SetFlag(Keys::TrunkOpen, !open);
}
