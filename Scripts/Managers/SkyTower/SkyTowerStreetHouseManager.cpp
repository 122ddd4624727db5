/*
 * Runs the street by the house, where the hanger locks and unlocks the car and the trunk gives out
 * or takes back the wheelchair. Two flags, CarOpen and TrunkOpen, hold the state of the car; where
 * the wheelchair is follows from the briefcase alone, through ContainsWheelchair. DoCombination
 * leads to ToggleLock and ReturnWheelchair, while ClickTrunk opens, empties or closes the trunk.
 * Within this room an open trunk implies an unlocked car.
 */
#include "Scripts/Managers/SkyTower/SkyTowerStreetHouseManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SkyTowerStreetHouseManager);

namespace {

using P = PrefsKeysSkyTower;
constexpr const char* kCarFull = "CarWheelchair";
constexpr const char* kCarEmpty = "CarEmpty";
constexpr const char* kTrunkFull = "TrunkOpenWheelchair";
constexpr const char* kTrunkEmpty = "TrunkOpenEmpty";

// Depends on the briefcase at the moment of the call, so the result changes as soon as the
// wheelchair is picked up or put back.
const char* OpenTrunkSprite() { return SkyTowerStreetHouseManager::ContainsWheelchair() ? kTrunkEmpty : kTrunkFull; }

}  // namespace

void SkyTowerStreetHouseManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<SkyTowerRoom>();
    t.Operation("ClickCar", &SkyTowerStreetHouseManager::ClickCar);
    t.Operation("ClickTrunk", &SkyTowerStreetHouseManager::ClickTrunk);
    t.Operation("ClickDoor", &SkyTowerStreetHouseManager::ClickDoor);
    t.Operation("ClickStreet", &SkyTowerStreetHouseManager::ClickStreet);
}

void SkyTowerStreetHouseManager::Start() {
    StartLoop(MusicFx::LoopCity);
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
}

// True means the player has the wheelchair, so the car is empty; the name reads as if it were
// about the car.
bool SkyTowerStreetHouseManager::ContainsWheelchair() {
    return HeldAny({SkyTower::Wheelchair, SkyTower::WheelchairBody, SkyTower::WheelchairBodyGlasses});
}

void SkyTowerStreetHouseManager::RestoreSceneState() {
    const bool w = ContainsWheelchair();
    // Hides the picture that does not fit and leaves the other: with the wheelchair carried,
    // CarWheelchair goes and CarEmpty stays. The trunk pictures below follow the same rule, and
    // both are hidden unless car and trunk are open.
    Tools::InitSpriteFadedOut(w ? kCarFull : kCarEmpty);
    if (Flag(P::CarOpen) && Flag(P::TrunkOpen)) {
        Tools::InitSpriteFadedOut(w ? kTrunkFull : kTrunkEmpty);
    } else {
        Tools::InitSpriteFadedOut(kTrunkFull);
        Tools::InitSpriteFadedOut(kTrunkEmpty);
    }
}

void SkyTowerStreetHouseManager::ClickCar() { Shout(Flag(P::CarOpen) ? "car.system.opened" : "car.closed"); }

void SkyTowerStreetHouseManager::ClickDoor() { LoadScene(Scenes::SkyTowerHouse, SoundFx::WoodDoorClose); }

void SkyTowerStreetHouseManager::ClickStreet() { LoadScene(Scenes::SkyTowerStreetEntrance, SoundFx::Footsteps); }

void SkyTowerStreetHouseManager::ClickTrunk() {
    if (!Flag(P::CarOpen)) return Shout("car.closed");
    if (openingTrunk) return;
    const bool open = Flag(P::TrunkOpen);
    // Handed to the fades below to free the trunk again, so openingTrunk has to be set before the
    // fade starts.
    auto done = Engine::BindTo(this, [this] { openingTrunk = false; });
    // The first click on an open trunk takes the wheelchair out, and the next one closes it, as
    // the wheelchair is then held. After Success it can no longer be taken, and a click just
    // closes the trunk.
    if (open && !Flag(PrefsKeys::Success) && !ContainsWheelchair()) {
        // The wheelchair comes out; the trunk stays open.
        if (!PickUpItem(SkyTower::Wheelchair, false)) return;
        openingTrunk = true;
        Tools::FadeInSprite(kTrunkEmpty, PrefsKeys::SceneElements);
        Tools::FadeInSprite(kCarEmpty, PrefsKeys::SceneElements, 0.0f);
        Tools::FadeOutSprite(kTrunkFull, true, General::FadeSpeed, done);
        Tools::InitSpriteFadedOut(kCarFull);
        return;
    }
    openingTrunk = true;
    if (open) {
        SoundsManager::PlayEffect(SoundFx::TrunkClose);
        Tools::FadeOutSprite(OpenTrunkSprite(), true, General::FadeSpeed, done);
    } else {
        SoundsManager::PlayEffect(SoundFx::TrunkOpen);
        Tools::FadeInSprite(OpenTrunkSprite(), PrefsKeys::SceneElements, done);
    }
    SetFlag(P::TrunkOpen, !open);
}

void SkyTowerStreetHouseManager::ToggleLock() {
    if (Flag(P::CarOpen)) {
        // Locking shuts an open trunk too. Otherwise TrunkOpen would outlive the lock, and
        // ReturnWheelchair, which asks only for TrunkOpen, would put the wheelchair into a locked
        // car.
        if (Flag(P::TrunkOpen)) {
            SoundsManager::PlayEffect(SoundFx::TrunkClose);
            openingTrunk = true;
            Tools::FadeOutSprite(OpenTrunkSprite(), true, General::FadeSpeed,
                                 Engine::BindTo(this, [this] { openingTrunk = false; }));
            SetFlag(P::TrunkOpen, false);
        }
        Shout("car.lock.closed");
    } else {
        Tools::AddProgressPref(P::CarOpen, 1.0f);
        Shout("car.lock.opened");
    }
    SoundsManager::PlayEffect(SoundFx::CarDoorLock);
    // Flipped last, because the branches above need the old value.
    SetFlag(P::CarOpen, !Flag(P::CarOpen));
}

void SkyTowerStreetHouseManager::ReturnWheelchair() {
    if (!Flag(P::TrunkOpen)) return Shout("trunk.closed");
    openingTrunk = true;
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3});
    HUD::Instance()->RemoveItem(SkyTower::Wheelchair);
    Tools::AddReturnProgressPref(SkyTower::Wheelchair);
    Tools::FadeInSprite(kTrunkFull, PrefsKeys::SceneElements);
    // Only this fade frees the trunk; the three other sprite changes run alongside without being
    // waited for.
    Tools::FadeOutSprite(kTrunkEmpty, true, 0.35f, Engine::BindTo(this, [this] { openingTrunk = false; }));
    Tools::FadeInSprite(kCarFull, PrefsKeys::SceneElements);
    Tools::FadeOutSprite(kCarEmpty);
}

void SkyTowerStreetHouseManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    // After Success the wheelchair goes back whatever it is used on, though the trunk must still
    // be open; before that, only the car or the trunk will do.
    if (item == SkyTower::Wheelchair && (Flag(PrefsKeys::Success) || target == SkyTower::Car || target == SkyTower::Trunk))
        return ReturnWheelchair();
    if (item == SkyTower::Hanger && target == SkyTower::Trunk) return Shout("try.hanger.on.car");
    if (item == SkyTower::Hanger && target == SkyTower::Car) return ToggleLock();
    CombinationFailed();
}
