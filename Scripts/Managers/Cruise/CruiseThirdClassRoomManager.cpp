/*
 * Keeps the cabin's state in saved flags and draws the scene from them. RestoreSceneState hides or
 * shows the body, cabinet, kettle and ticket on loading, and the click and combination handlers
 * then change a flag and its sprites together, so a reload shows the same room. DoCombination
 * passes an item used on something through one table to small handlers such as LayBodyBack and
 * PutKettleOnBase. The kettle moves from empty to filled to hot across two flags and three item
 * names. A body put in the cabinet decides the mission, and Back acts on it.
 */
#include "Scripts/Managers/Cruise/CruiseThirdClassRoomManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseThirdClassRoomManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr const char* kBodyShadow = "DeadBodyShadow";
constexpr const char* kCabinetOpen = "CabinetOpen";
constexpr const char* kBodyInCabinet = "DeadBodyCabinet";
constexpr const char* kTicket = "TicketLaundry";

// An item's spotlight object is named after the item plus a shared suffix, so both can be switched
// from one name.
std::string SpotOf(const std::string& item) { return item + PrefsKeys::Spot; }

}  // namespace

void CruiseThirdClassRoomManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Operation("PickUpBedBlanket", &CruiseThirdClassRoomManager::PickUpBedBlanket);
    t.Operation("PickUpKettle", &CruiseThirdClassRoomManager::PickUpKettle);
    t.Operation("PickUpBody", &CruiseThirdClassRoomManager::PickUpBody);
    t.Operation("ClickCabinet", &CruiseThirdClassRoomManager::ClickCabinet);
    t.Operation("ClickPhone", &CruiseThirdClassRoomManager::ClickPhone);
    t.Operation("ClickTicket", &CruiseThirdClassRoomManager::ClickTicket);
    t.Operation("Back", &CruiseThirdClassRoomManager::Back);
}

// From the first visit here on, the woman has left the deck.
void CruiseThirdClassRoomManager::Start() {
    SetFlag(Keys::WomanDeckLeft, true);
    CruiseManager::Start();
}

void CruiseThirdClassRoomManager::RestoreSceneState() {
    HideIfGone(Cruise::BedBlanket, Flag(Keys::SheetsDown));
    // The shadow is a sprite of its own, so it has to go together with the body once the body is
    // in one of these places. PickUpBody and LayBodyBack pair the two in the same way.
    if (BodyElsewhere({Keys::DeadBodyInCabinet, Keys::DeadBodyInFirstClass, Keys::BodyInServiceCart, Keys::BodyInCage,
                       Keys::BodyEaten})) {
        HideItem(Common::DeadBody);
        Tools::InitSpriteFadedOut(kBodyShadow);
    }
    // The body in the cabinet shows only with both flags set. With a body inside and the doors
    // shut, the open cabinet and the body are both hidden here, and ClickCabinet brings both back.
    const bool open = Flag(Keys::RoomCabinetOpen);
    if (!open) Tools::InitSpriteFadedOut(kCabinetOpen);
    if (!open || !Flag(Keys::DeadBodyInCabinet)) HideItem(kBodyInCabinet);
    // Once filled, the kettle is held under another item name, so holding the filled or the hot
    // one must also count as the kettle being gone.
    HideIfGone(Cruise::ElectricKettle, Held(Cruise::ElectricKettleWater) || Held(Cruise::ElectricKettleWaterHot));
    // A laundry call cut short can be made again while the shirt is still to be had.
    if (HasCollectible(CollectibleDudoVevare::Shirt))
        HideItem(kTicket);
    else
        SetFlag(Keys::TicketCalled, false);
    // Separate from the shirt test: with collectables off the ticket goes even though the shirt
    // was not found.
    if (!CollectablesOn()) HideItem(kTicket);
}

void CruiseThirdClassRoomManager::DoCombination(GridItem* item1, Interactable* item2) {
    // Asked first: when it takes the item, the table below is not run.
    if (PutBackAfterWin(item1, {Cruise::ElectricKettle, Cruise::BedBlanket})) return;
    // The item goes along because body and blanket share one row, and LayBodyBack has to tell
    // which of the two was used.
    const auto layBodyBack = [this, item1] { LayBodyBack(item1); };
    const auto returnKettle = [this] { ReturnItem(Cruise::ElectricKettle, true); };
    const auto putKettleOnBase = [this] { PutKettleOnBase(); };
    const auto hotOnBase = [] { Shout("use.hot.kettle.on.base"); };
    // Each row names two things and what happens when they meet. Base and sink share handlers, so
    // the kettle ends up in its one place whichever was clicked. The empty kettle is returned, the
    // filled one is set down to boil, and the hot one only gets a remark.
    RunChain(GetCombination(item1, item2),
             {{Common::DeadBody, Cruise::Bed, layBodyBack},
              {Common::DeadBody, Cruise::BedBlanket, layBodyBack},
              {Common::DeadBody, Cruise::CarpetedFloor, layBodyBack},
              {Cruise::ElectricKettle, Cruise::ElectricKettleBase, returnKettle},
              {Cruise::ElectricKettle, Cruise::Sink, returnKettle},
              {Cruise::ElectricKettleWater, Cruise::ElectricKettleBase, putKettleOnBase},
              {Cruise::ElectricKettleWater, Cruise::Sink, putKettleOnBase},
              {Cruise::ElectricKettleWaterHot, Cruise::ElectricKettleBase, hotOnBase},
              {Cruise::ElectricKettleWaterHot, Cruise::Sink, hotOnBase},
              {Cruise::BedBlanket, Cruise::Bed, [this] { ReturnItem(Cruise::BedBlanket, true); }},
              {Cruise::RoomService, Common::DeadBody, [] { Shout("use.room.service.on.body"); }},
              {Common::DeadBody, Cruise::Cabinet, [this] { HideBodyInCabinet(); }}});
}

// The blanket over the body is only a joke; the body itself goes back where it lay.
void CruiseThirdClassRoomManager::LayBodyBack(const GridItem* item) {
    // A null item passes this test and counts as the body.
    if (item && item->itemName == Cruise::BedBlanket) return Shout("use.blanket.on.body");
    Tools::FadeInSprite(kBodyShadow, PrefsKeys::SceneElements);
    ReturnBodyItem(Common::DeadBody, false);
}

// The filled kettle stands on its base, ready to boil.
void CruiseThirdClassRoomManager::PutKettleOnBase() {
    // The filled kettle leaves the inventory but appears under the empty kettle's sprite and
    // spotlight. Only the flag tells them apart, and PickUpKettle reads it to boil the water
    // instead of handing back an empty kettle.
    HUD::Instance()->RemoveItem(Cruise::ElectricKettleWater);
    SetFlag(Keys::ElectricKettleWater, true);
    Tools::FadeInSprite(Cruise::ElectricKettle, PrefsKeys::Items);
    Tools::SetObjectActive(SpotOf(Cruise::ElectricKettle), PrefsKeys::Spotlights);
}

void CruiseThirdClassRoomManager::HideBodyInCabinet() {
    // The doors must be open because the body is shown inside at once, and RestoreSceneState shows
    // it only in an open cabinet.
    if (!Flag(Keys::RoomCabinetOpen)) return Shout("room.cabinet.closed");
    if (Flag(PrefsKeys::Success)) return Shout("does.not.work");
    HUD::Instance()->RemoveItem(Common::DeadBody);
    PlayBodyFall();
    // Outlasts this scene: it keeps the body inside after a reload and makes Back finish the
    // mission.
    SetFlag(Keys::DeadBodyInCabinet, true);
    Tools::FadeInSprite(kBodyInCabinet, PrefsKeys::Items);
    Tools::SetObjectActive(SpotOf(kBodyInCabinet), PrefsKeys::Spotlights);
    Shout("body.in.cabinet.funny.comment");
    LoseWithFinishButton(3, MusicFx::AmbientRestaurant, false);
}

void CruiseThirdClassRoomManager::PickUpBedBlanket() { PickUpItem(Cruise::BedBlanket, true); }

// Empty it is taken as it is; filled, the first tap boils it and the second takes it hot.
void CruiseThirdClassRoomManager::PickUpKettle() {
    if (picking) return;
    if (!Flag(Keys::ElectricKettleWater)) return void(PickUpItem(Cruise::ElectricKettle, true));
    if (!Flag(Keys::ElectricKettleWaterHot)) {
        SetFlag(Keys::ElectricKettleWaterHot, true);
        Shout("kettle.heated.water");
        return SoundsManager::PlayEffect(SoundFx::BoilWater);
    }
    // If the item is not added, the kettle, its spotlight and the flags stay as they were and the
    // tap can be repeated. picking is set only after success and keeps a second tap during the
    // fade from adding another kettle.
    if (!HUD::Instance()->AddItem(Cruise::ElectricKettleWaterHot)) return;
    picking = true;
    Tools::FadeOutSprite(Cruise::ElectricKettle, true, Engine::BindTo(this, [this] { picking = false; }));
    Show(SpotOf(Cruise::ElectricKettle), false);
    Tools::RemoveReturnProgressPref(Cruise::ElectricKettle);
}

void CruiseThirdClassRoomManager::PickUpBody() {
    // The shadow goes only if the body was really taken; otherwise the body would lie there
    // without it.
    if (PickUpItem(Common::DeadBody, true)) Tools::FadeOutSprite(kBodyShadow);
}

void CruiseThirdClassRoomManager::ClickCabinet() {
    if (opening) return;
    opening = true;
    // Both flags are read before anything changes, since the last line of the method writes the
    // opposite of this one.
    const bool open = Flag(Keys::RoomCabinetOpen);
    const bool body = Flag(Keys::DeadBodyInCabinet);
    // Both branches hand this to the fade of the cabinet sprite. The body fades on its own and
    // does not release opening.
    auto done = Engine::BindTo(this, [this] { opening = false; });
    if (open) {
        SoundsManager::PlayEffect(SoundFx::FoldingClose);
        SoundsManager::PlayEffect(SoundFx::DoorCabinetClose);
        Tools::FadeOutSprite(kCabinetOpen, true, done);
        if (body) {
            Tools::FadeOutSprite(kBodyInCabinet);
            Show(SpotOf(kBodyInCabinet), false);
        }
    } else {
        SoundsManager::PlayEffect(SoundFx::FoldingOpen);
        Tools::FadeInSprite(kCabinetOpen, PrefsKeys::SceneElements, done);
        if (body) {
            Tools::FadeInSprite(kBodyInCabinet, PrefsKeys::Items);
            Tools::SetObjectActive(SpotOf(kBodyInCabinet), PrefsKeys::Spotlights);
        }
    }
    // Written at once, not when the fade ends, so leaving halfway restores the cabinet in its new
    // position. Open with a body inside becomes closed, and a reload then hides both sprites.
    SetFlag(Keys::RoomCabinetOpen, !open);
}

void CruiseThirdClassRoomManager::ClickPhone() {
    if (InCutScene()) return;
    GoTo(Scenes::CruiseThirdClassPhone);
}

void CruiseThirdClassRoomManager::ClickTicket() { Shout("hit.ticket.laundry"); }

void CruiseThirdClassRoomManager::Back() {
    if (InCutScene()) return;
    // The body in the cabinet comes first and ends the mission whatever is held. Otherwise a held
    // body may lose at once; if LoseAtOnce returns false, the player goes out to the corridor as
    // usual.
    if (Flag(Keys::DeadBodyInCabinet)) return GameController::Instance()->FinishMission();
    if (Held(Common::DeadBody) && LoseAtOnce(6)) return;
    GoTo(Scenes::CruiseThirdClassCorridor, SoundFx::WoodDoorClose);
}
