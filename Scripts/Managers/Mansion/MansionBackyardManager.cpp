/*
 * Runs the backyard scene around one stored flag, ShedOpen, plus which items the player holds.
 * RestoreSceneState rebuilds the view from those on entry, while OpenShed and LockShed make the
 * same change live, so both paths must agree on which sprites and spots show. Clicks arrive
 * through the operations named in Describe, and item use arrives in DoCombination, which deals
 * with putting things back after the win before it compares item pairs.
 */
#include "Scripts/Managers/Mansion/MansionBackyardManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Mansion.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Mansion/MansionState.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MansionBackyardManager);

namespace {

using Keys = PrefsKeysMansion;
using S = MansionState;

constexpr const char* kShedClosedSpot = "ShedClosedSpot";
constexpr const char* kShedOpenedSpot = "ShedOpenedSpot";
constexpr const char* kChloroformSpot = "ChloroformSpot";

}  // namespace

void MansionBackyardManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Operation("ClickStairs", &MansionBackyardManager::ClickStairs);
    t.Operation("GoToKitchen", &MansionBackyardManager::GoToKitchen);
    t.Operation("PickUpShovel", &MansionBackyardManager::PickUpShovel);
    t.Operation("PickUpChloroform", &MansionBackyardManager::PickUpChloroform);
    t.Operation("PickUpLog", &MansionBackyardManager::PickUpLog);
}

void MansionBackyardManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
    StartAmbience(SoundFx::Crickets, General::CricketsVolume);
}

void MansionBackyardManager::OnDestroy() {
    BaseManager::OnDestroy();
    // Ends the crickets begun in Start; the check covers a teardown when no sounds manager exists.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::Crickets);
}

void MansionBackyardManager::RestoreSceneState() {
    for (const char* item : {Mansion::Shovel, Mansion::Chloroform})
        if (S::Held(item)) HideItem(item);
    // Both tests are needed: once the log is in the stove it is no longer held, and only OvenWood
    // still tells that it left the woodpile.
    if (S::Flag(Keys::OvenWood) || S::Held(Mansion::Log)) Tools::InitSpriteFadedOut(Mansion::Log);
    if (S::Flag(Keys::ShedOpen)) {
        Tools::InitSpriteFadedOut(Mansion::ShedClosed);
        S::Deactivate(kShedClosedSpot);
    } else {
        S::Deactivate(Mansion::Shed);
        S::Deactivate(kShedOpenedSpot);
        S::Deactivate(kChloroformSpot);
    }
}

void MansionBackyardManager::ClickStairs() { LoadScene(Scenes::MansionStairs, SoundFx::Footsteps); }

void MansionBackyardManager::GoToKitchen() { LoadScene(Scenes::MansionKitchen, SoundFx::WoodDoorClose); }

void MansionBackyardManager::PickUpShovel() { PickUpItem(Mansion::Shovel, true); }

void MansionBackyardManager::PickUpChloroform() { PickUpItem(Mansion::Chloroform, true); }

// One log is all the stove takes.
void MansionBackyardManager::PickUpLog() {
    if (S::Flag(Keys::OvenWood) || S::Held(Mansion::Log)) return S::Shout("dont.need.log");
    HUD::Instance()->AddItem(Mansion::Log);
}

// Leaves the scene as RestoreSceneState would build it with ShedOpen set; a new shed object has to
// be handled in both, and in LockShed.
void MansionBackyardManager::OpenShed() {
    Tools::FadeOutSprite(Mansion::ShedClosed, 0.5f);
    S::SetFlag(Keys::ShedOpen, true);
    Tools::SetObjectActive(Mansion::Shed, PrefsKeys::SceneElements);
    Tools::SetObjectActive(kShedOpenedSpot, PrefsKeys::Spotlights);
    // While the chloroform is held there is nothing to take, so reopening the shed must not offer
    // it a second time.
    if (!S::Held(Mansion::Chloroform)) Tools::SetObjectActive(kChloroformSpot, PrefsKeys::Spotlights);
    S::Deactivate(kShedClosedSpot);
    SoundsManager::PlayEffect(SoundFx::FurnitureDoor);
    Tools::AddProgressPref(Keys::ShedOpen, 1.0f);
}

// Undoes the visible part of OpenShed and clears the flag, but leaves the progress already
// credited for opening untouched.
void MansionBackyardManager::LockShed() {
    Tools::FadeInSprite(Mansion::ShedClosed, PrefsKeys::SceneElements);
    S::SetFlag(Keys::ShedOpen, false);
    Tools::SetObjectActive(kShedClosedSpot, PrefsKeys::Spotlights);
    S::Deactivate(kShedOpenedSpot);
    S::Deactivate(kChloroformSpot);
    S::Deactivate(Mansion::Shed);
    SoundsManager::PlayEffect(SoundFx::FurnitureDoor);
}

// Reached from the shed pairs and, after the win, from any target at all, so the open-shed
// condition is tested here rather than by the callers.
void MansionBackyardManager::ReturnChloroform() {
    if (S::Flag(Keys::ShedOpen))
        ReturnItem(Mansion::Chloroform, true);
    else
        S::Shout("shed.closed");
}

void MansionBackyardManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    if (PutBackAfterWin(item1, {Mansion::Shovel})) return;
    // Must come before the pair matching: after the win the chloroform goes back whatever it was
    // used on, even a target with no pair below.
    if (S::Flag(PrefsKeys::Success) && item1->itemName == Mansion::Chloroform) return ReturnChloroform();
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    // The target decides between opening and locking, not the flag: the same key opens on
    // ShedClosed and locks on ShedOpened or Shed.
    if (is(Mansion::ShedKey, Mansion::ShedClosed)) {
        OpenShed();
    } else if (is(Mansion::ShedKey, Mansion::ShedOpened) || is(Mansion::ShedKey, Mansion::Shed)) {
        LockShed();
    } else if (is(Mansion::Shovel, Mansion::Grass)) {
        // No win is required here, so the shovel can be laid back on the grass at any time.
        ReturnItem(Mansion::Shovel, true);
    } else if (is(Mansion::RoomKey, Mansion::ShedClosed)) {
        S::Shout("does.not.fit");
    } else if (is(Mansion::Needle, Mansion::ShedClosed)) {
        S::Shout("use.needle.on.lock");
    } else if (is(Mansion::Shovel, Mansion::ShedClosed)) {
        S::Shout("use.shovel.on.lock");
    } else if (is(Common::DeadBody, Mansion::SwimmingPool)) {
        S::Shout("use.body.on.pool");
    } else if (is(Mansion::Chloroform, Mansion::ShedOpened) || is(Mansion::Chloroform, Mansion::Shed)) {
        ReturnChloroform();
    } else {
        CombinationFailed();
    }
}
