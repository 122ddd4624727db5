/*
 * Runs the street as a hub whose exits depend on saved flags. Garage and ToCity pick their outcome
 * from those flags, while DoCombination lets the keys open or shut the garage and puts the cone
 * back. RestoreSceneState rebuilds the picture from the same flags, so each change made here has
 * to be stored as well as shown.
 */
#include "Scripts/Managers/Rocketry/RocketryStreetManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryStreetManager);

namespace {

// Name of the open-door sprite. Whether it shows is decided by the saved flag Keys::GarageOpen.
constexpr const char* kGarageOpen = "GarageOpen";

}  // namespace

void RocketryStreetManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Operation("ClickCone", &RocketryStreetManager::ClickCone);
    t.Operation("Garage", &RocketryStreetManager::Garage);
    t.Operation("Flat", &RocketryStreetManager::Flat);
    t.Operation("Alley", &RocketryStreetManager::Alley);
    t.Operation("Construction", &RocketryStreetManager::Construction);
    t.Operation("ToCity", &RocketryStreetManager::ToCity);
}

void RocketryStreetManager::RestoreSceneState() {
    if (Held(R::Cone)) Tools::InitSpriteFadedOut(R::Cone);
    if (!Flag(Keys::GarageOpen)) Tools::InitSpriteFadedOut(kGarageOpen);
}

// The cone counts as in its place once per mission.
void RocketryStreetManager::AfterRestore() { Tools::AddOnceReturnProgressPref(R::Cone); }

void RocketryStreetManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    // Checked before the chain, so after success the cone goes back whatever it was used on;
    // before that it needs R::Street.
    if (item1->itemName == R::Cone && Flag(PrefsKeys::Success)) {
        Shout("return.cone.funny.comment");
        return ReturnItem(R::Cone, true);
    }
    RunChain(GetCombination(item1, item2), {
        {R::Keys, R::Garage, [this] { ToggleGarage(); }},
        {R::Cone, R::Street, [this] { ReturnItem(R::Cone, true); }},
        {R::Rod, R::Garage, [] { Shout("use.rod.on.garage.door"); }},
    });
}

void RocketryStreetManager::ToggleGarage() {
    // Read once, before the flag flips at the end, so the sprite, the return step and the stored
    // value all follow the same old state. From shut: fade in, drop the return step, store true.
    const bool open = Flag(Keys::GarageOpen);
    if (open) {
        Tools::FadeOutSprite(kGarageOpen);
        Tools::AddReturnProgressPref(Keys::GarageOpen);
    } else {
        Tools::FadeInSprite(kGarageOpen, PrefsKeys::SceneElements);
        Tools::RemoveReturnProgressPref(Keys::GarageOpen);
    }
    Play(SoundFx::DoorGarageOpen);
    Tools::AddProgressPref(Keys::GarageOpen, 1.0f);
    SetFlag(Keys::GarageOpen, !open);
}

// The cone is a joke, not a step: its pick-up weighs nothing, so the total stays at the mission's.
void RocketryStreetManager::ClickCone() {
    if (Held(R::Cone)) return;
    Tools::ShoutOnlyOnce(Keys::ShoutCone, "pick.up.cone");
    PickUpExtraItem(R::Cone, false);
}

void RocketryStreetManager::Garage() {
    if (!Flag(Keys::GarageOpen)) {
        Play(SoundFx::DoorLock2);
        return Shout("garage.locked");
    }
    GoThroughDoor(Scenes::RocketryGarage, SoundFx::Footsteps, MusicFx::CityNight);
}

void RocketryStreetManager::Flat() { GoThroughDoor(Scenes::RocketryFlat, SoundFx::Elevator, MusicFx::CityNight); }

void RocketryStreetManager::ToCity() {
    // Once the club's sewer is known, this exit skips the city and leaves CityBackFromFlat
    // untouched.
    if (Flag(Keys::ClubSewerDiscovered)) return GoTo(Scenes::RocketryClubExterior, SoundFx::Footsteps);
    SetFlag(Keys::CityBackFromFlat, true);
    GoTo(Scenes::RocketryCity, SoundFx::Footsteps);
}
