/*
 * Handles the first-class corridor: taking and returning the coin, and opening the cabin with the
 * first-class card. The coin's sprite is restored from the flags that tell where the coin has
 * gone. DoCombination first deals with a coin after the win, then leaves the other pairs to the
 * chain. Using the card on the cabin door sets FirstClassRoomOpen, which ClickRoom needs for later
 * entries.
 */
#include "Scripts/Managers/Cruise/CruiseFirstClassCorridorManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseFirstClassCorridorManager);

namespace {

using Keys = PrefsKeysCruise;

}  // namespace

void CruiseFirstClassCorridorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Operation("ClickRoom", &CruiseFirstClassCorridorManager::ClickRoom);
    t.Operation("PickUpCoin", &CruiseFirstClassCorridorManager::PickUpCoin);
    t.Operation("Back", &CruiseFirstClassCorridorManager::Back);
}

void CruiseFirstClassCorridorManager::RestoreSceneState() {
    // The coin may be held as CoinThread or already used elsewhere. Any one of these four
    // conditions keeps it off the carpet, so it cannot be picked up a second time.
    HideIfGone(Cruise::Coin, Held(Cruise::CoinThread) || Flag(Keys::MoneyFound) || Flag(Keys::MoneyInSlotMachine) ||
                                 Flag(Keys::CoinInMachine));
    StartShimmer("WaterLights", "Water");
}

void CruiseFirstClassCorridorManager::DoCombination(GridItem* item1, Interactable* item2) {
    const std::string key = GetCombination(item1, item2);
    // A null item1 gives a name that matches neither coin item, so the test below needs no null
    // check of its own.
    const std::string item = item1 ? item1->itemName : std::string();
    // After the win the coin goes back to the carpet from anywhere here.
    if (Flag(PrefsKeys::Success) && (item == Cruise::Coin || item == Cruise::CoinThread)) {
        // ReturnItem is asked for the plain coin, so the threaded one has to be taken out of the
        // inventory separately.
        if (item == Cruise::CoinThread) HUD::Instance()->RemoveItem(Cruise::CoinThread);
        return ReturnItem(Cruise::Coin, true);
    }
    RunChain(key, {{Cruise::KeyCardFirstClass, Cruise::DoorRoom,
                    [this] {
                        SetProgressFlag(Keys::FirstClassRoomOpen, 1.0f);
                        GoTo(Scenes::CruiseFirstClassRoom, SoundFx::WoodDoorOpen);
                    }},
                   {Cruise::KeyCardFirstClass, Cruise::Room, [] { Shout("door.wont.open"); }},
                   {Cruise::CoinThread, Cruise::FirsClassFloor,
                    [this] {
                        // The same exchange as after the win, but here the player has to aim at
                        // the floor.
                        HUD::Instance()->RemoveItem(Cruise::CoinThread);
                        ReturnItem(Cruise::Coin, true);
                    }},
                   {Cruise::Coin, Cruise::FirsClassFloor, [this] { ReturnItem(Cruise::Coin, true); }},
                   {Cruise::KeyCardThirdClass, Cruise::DoorRoom, [] { Shout("worng.type.of.card"); }},
                   {Cruise::KeyCardThirdClass, Cruise::Room, [] { Shout("worng.type.of.card"); }}});
}

void CruiseFirstClassCorridorManager::ClickRoom() {
    // Both are needed: the door must have been opened with the card once, and the card must still
    // be in hand. Otherwise the click only gets a spoken line.
    if (Flag(Keys::FirstClassRoomOpen) && Held(Cruise::KeyCardFirstClass))
        return GoTo(Scenes::CruiseFirstClassRoom, SoundFx::WoodDoorOpen);
    Shout("hit.room.just.merried");
}

void CruiseFirstClassCorridorManager::PickUpCoin() { PickUpItem(Cruise::Coin, true); }

void CruiseFirstClassCorridorManager::Back() { GoTo(Scenes::CruiseThirdClassCorridor, SoundFx::Footsteps); }
