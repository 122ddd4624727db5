/*
 * Handles a corridor whose doors answer to key cards and where a service cart can be parked,
 * loaded with a body and taken along. CartInCorridor says whether the cart stands here and
 * BodyInServiceCart whether it is loaded; ParkCart, ClickRoomService and RestoreSceneState all
 * choose their sprites by these two flags. The doors compare the number stored on the third-class
 * card, and only the right one on Room2 sets ThirdClassRoomOpen, which OpenDoor needs later.
 */
#include "Scripts/Managers/Cruise/CruiseThirdClassCorridorManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseThirdClassCorridorManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr const char* kCartShadow = "RoomServiceShadow";
constexpr const char* kCartSpot = "RoomServiceSpot";

}  // namespace

void CruiseThirdClassCorridorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Operation("ClickRoomService", &CruiseThirdClassCorridorManager::ClickRoomService);
    t.Operation("OpenDoor", &CruiseThirdClassCorridorManager::OpenDoor);
    t.Operation("Back", &CruiseThirdClassCorridorManager::Back);
    t.Operation("ToFirstClass", &CruiseThirdClassCorridorManager::ToFirstClass);
}

// Empty when no number has been stored; the card methods answer that case as a blank card.
std::string CruiseThirdClassCorridorManager::CardNumber() { return Tools::GetPrefString(Keys::ThirdClassCardNumber, ""); }

void CruiseThirdClassCorridorManager::RestoreSceneState() {
    // Without the cart here, its shadow, spot and loaded sprite go too. With an empty cart only
    // the loaded sprite is hidden.
    if (!Flag(Keys::CartInCorridor)) {
        for (const char* name : {Cruise::RoomService, kCartShadow, kCartSpot}) Show(name, false);
        Show(Cruise::RoomServiceBody, false);
    } else if (!Flag(Keys::BodyInServiceCart)) {
        Show(Cruise::RoomServiceBody, false);
    }
}

void CruiseThirdClassCorridorManager::DoCombination(GridItem* item1, Interactable* item2) {
    const auto doorWontOpen = [] { Shout("door.wont.open"); };
    std::vector<Use> chain{
        {Common::DeadBody, Cruise::RoomService, [this] { PutBodyInCart(); }},
        {Cruise::KeyCardFirstClass, Cruise::Room, doorWontOpen},
        {Cruise::KeyCardThirdClass, Cruise::Room, doorWontOpen},
        {Cruise::KeyCardFirstClass, Cruise::Room1, doorWontOpen},
        {Cruise::KeyCardFirstClass, Cruise::Room2, doorWontOpen},
        {Cruise::KeyCardThirdClass, Cruise::Room1, [this] { UseCardOnRoom1(); }},
        {Cruise::KeyCardThirdClass, Cruise::Room2, [this] { UseCardOnRoom2(); }},
    };
    // Either form of the cart on any of the three doors parks it, which makes six entries that all
    // lead to ParkCart.
    for (const char* cart : {Cruise::RoomService, Cruise::RoomServiceBody})
        for (const char* door : {Cruise::Room1, Cruise::Room2, Cruise::Room})
            chain.push_back({cart, door, [this] { ParkCart(); }});
    RunChain(GetCombination(item1, item2), chain);
}

void CruiseThirdClassCorridorManager::PutBodyInCart() {
    SetFlag(Keys::ProstituteCalled, true);
    HUD::Instance()->RemoveItem(Common::DeadBody);
    // From here on ClickRoomService picks up RoomServiceBody instead of RoomService, and ParkCart
    // puts that form down.
    SetProgressFlag(Keys::BodyInServiceCart, 1.0f);
    PlayBodyFall();
    Shout("put.body.in.cart.comment");
    Tools::FadeInSprite(Cruise::RoomServiceBody, PrefsKeys::SceneElements);
    Tools::FadeOutSprite(Cruise::RoomService);
}

void CruiseThirdClassCorridorManager::UseCardOnRoom1() {
    const std::string number = CardNumber();
    if (number.empty()) return Shout("key.card.blank");
    // The matching number gets the access sound but no entry: this door never changes scene or
    // sets a flag.
    if (number != "41") return Shout("door.wont.open");
    SoundsManager::PlayEffect(SoundFx::AccessOk);
    Shout("risky.door.open");
}

void CruiseThirdClassCorridorManager::UseCardOnRoom2() {
    const std::string number = CardNumber();
    if (number.empty()) return Shout("key.card.blank");
    if (number != Keys::DeadBodyRoom) {
        SoundsManager::PlayEffect(SoundFx::AccessError);
        return Shout("correct.card.wrong.saved");
    }
    SoundsManager::PlayEffect(SoundFx::AccessOk);
    // Stored before the scene change, so that later taps on the door can go through OpenDoor
    // without using the card again.
    SetProgressFlag(Keys::ThirdClassRoomOpen, 1.0f);
    GoTo(Scenes::CruiseThirdClassRoom, SoundFx::WoodDoorOpen);
}

void CruiseThirdClassCorridorManager::ParkCart() {
    // The flag, not the item used, decides which form is put down. Only the empty cart counts as a
    // returned item; shadow, spot and CartInCorridor are the same for both.
    if (Flag(Keys::BodyInServiceCart)) {
        Tools::FadeInSprite(Cruise::RoomServiceBody, PrefsKeys::SceneElements);
        HUD::Instance()->RemoveItem(Cruise::RoomServiceBody);
    } else {
        Tools::FadeInSprite(Cruise::RoomService, PrefsKeys::Items);
        Tools::AddReturnProgressPref(Cruise::RoomService);
        HUD::Instance()->RemoveItem(Cruise::RoomService);
    }
    SetFlag(Keys::CartInCorridor, true);
    Tools::FadeInSprite(kCartShadow, PrefsKeys::SceneElements);
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3});
    Tools::SetObjectActive(kCartSpot, PrefsKeys::Spotlights);
}

// The cart leaves only into a briefcase with room for it.
void CruiseThirdClassCorridorManager::ClickRoomService() {
    const bool body = Flag(Keys::BodyInServiceCart);
    if (!PickUpItem(body ? Cruise::RoomServiceBody : Cruise::RoomService, true)) return;
    if (body) {
        // RestoreSceneState leaves the plain cart visible under the loaded one, while PickUpItem
        // was asked for RoomServiceBody only, so the plain sprite is faded out here.
        Tools::FadeOutSprite(Cruise::RoomService);
        Show(kCartSpot, false);
    }
    SetFlag(Keys::CartInCorridor, false);
    Tools::FadeOutSprite(kCartShadow);
}

void CruiseThirdClassCorridorManager::OpenDoor() {
    if (Flag(Keys::ThirdClassRoomOpen) && Held(Cruise::KeyCardThirdClass)) {
        // ThirdClassRoomOpen only records an earlier success, so the number is compared again at
        // each tap: a held card that now carries another number does not open the door.
        if (CardNumber() == Keys::DeadBodyRoom) return GoTo(Scenes::CruiseThirdClassRoom, SoundFx::WoodDoorOpen);
        return Shout("correct.card.wrong.saved");
    }
    Shout(Flag(PrefsKeys::Success) ? "third.class.corridor.hit.success" : "third.class.corridor.hit.dead.body");
}

void CruiseThirdClassCorridorManager::Back() {
    // The result is dropped on purpose of the return: whatever LoseAtOnce answers, this call does
    // not go on to the main hall with a body in hand.
    if (Held(Common::DeadBody)) return void(LoseAtOnce(6));
    if (Held(Cruise::RoomServiceBody)) return void(LoseAtOnce(7));
    GoTo(Scenes::CruiseMainHall, SoundFx::Footsteps);
}

void CruiseThirdClassCorridorManager::ToFirstClass() {
    // Only the body carried openly is tested on this way; a held RoomServiceBody passes, unlike in
    // Back.
    if (Held(Common::DeadBody)) return void(LoseAtOnce(6));
    GoTo(Scenes::CruiseFirstClassCorridor, SoundFx::Footsteps);
}
