/*
 * Runs the first-class cabin, where three things can be left and taken again: the blanket, the
 * body and the key card. Each has a flag that is set when it is placed and cleared when it is
 * picked up, and RestoreSceneState shows the sprites by these flags. The hung sheets are also an
 * exit to the cage deck until the mission is won, while Back leads to the corridor and can cost
 * the mission when the body is carried.
 */
#include "Scripts/Managers/Cruise/CruiseFirstClassRoomManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseFirstClassRoomManager);

namespace {

using Keys = PrefsKeysCruise;

}  // namespace

void CruiseFirstClassRoomManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Operation("PickUpCard", &CruiseFirstClassRoomManager::PickUpCard);
    t.Operation("PickUpDeadBody", &CruiseFirstClassRoomManager::PickUpDeadBody);
    t.Operation("ClickBedBlanket", &CruiseFirstClassRoomManager::ClickBedBlanket);
    t.Operation("Back", &CruiseFirstClassRoomManager::Back);
}

// Once someone has been up here, the restaurant is empty.
void CruiseFirstClassRoomManager::Start() {
    SetFlag(Keys::RestaurantPeopleLeft, true);
    CruiseManager::Start();
}

void CruiseFirstClassRoomManager::RestoreSceneState() {
    // The blanket's sprite in this scene is the hung sheets, so it is hidden until SheetsDown is
    // set.
    HideIfGone(Cruise::BedBlanket, !Flag(Keys::SheetsDown));
    if (!Flag(Keys::DeadBodyInFirstClass)) HideItem(Common::DeadBody);
    // The card lies on the bed only once it was put back there.
    HideIfGone(Cruise::KeyCardFirstClass, !Flag(Keys::KeyCardFirstClassReturned));
}

void CruiseFirstClassRoomManager::DoCombination(GridItem* item1, Interactable* item2) {
    RunChain(GetCombination(item1, item2), {{Cruise::BedBlanket, Cruise::Balcony, [this] { HangSheets(); }},
                                            {Common::DeadBody, Cruise::Bed,
                                             [this] {
                                                 // Remembers that the body was left here. Without the
                                                 // flag, RestoreSceneState would hide it on the next
                                                 // entry.
                                                 SetFlag(Keys::DeadBodyInFirstClass, true);
                                                 ReturnBodyItem(Common::DeadBody, false);
                                             }},
                                            {Cruise::KeyCardFirstClass, Cruise::Bed, [this] { ReturnCard(); }}});
}

void CruiseFirstClassRoomManager::HangSheets() {
    HUD::Instance()->RemoveItem(Cruise::BedBlanket);
    Tools::FadeInSprite(Cruise::BedBlanket, PrefsKeys::Items);
    // The spot is what makes the hung sheets clickable, so it has to be switched on along with the
    // sprite; ClickBedBlanket depends on it.
    Tools::SetObjectActive(Cruise::BedBlanket + std::string(PrefsKeys::Spot), PrefsKeys::Spotlights);
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3});
    SetProgressFlag(Keys::SheetsDown, 1.0f);
}

// After the win, and with the sheets taken back in, the card may stay here.
void CruiseFirstClassRoomManager::ReturnCard() {
    // With the mission won but the sheets still hanging, the card is refused. Taking the sheets in
    // through ClickBedBlanket clears SheetsDown, and the next try succeeds.
    if (!Flag(PrefsKeys::Success) || Flag(Keys::SheetsDown)) return Shout("might.need");
    SetFlag(Keys::KeyCardFirstClassReturned, true);
    ReturnItem(Cruise::KeyCardFirstClass, true);
}

void CruiseFirstClassRoomManager::PickUpCard() {
    // The flag is cleared only when the pick-up worked. If it fails, the card is still on the bed
    // and must be shown there next time.
    if (PickUpItem(Cruise::KeyCardFirstClass, true)) SetFlag(Keys::KeyCardFirstClassReturned, false);
}

void CruiseFirstClassRoomManager::PickUpDeadBody() {
    // Same rule as for the card: a failed pick-up leaves the body recorded as lying here.
    if (PickUpItem(Common::DeadBody, true)) SetFlag(Keys::DeadBodyInFirstClass, false);
}

// The sheets: after the win they come back in; before it they are the way down to the cage.
void CruiseFirstClassRoomManager::ClickBedBlanket() {
    if (Flag(PrefsKeys::Success)) {
        if (PickUpItem(Cruise::BedBlanket, true)) SetFlag(Keys::SheetsDown, false);
        return;
    }
    // Only the body from room service stops the climb. Common::DeadBody is not tested, so the
    // player can go down the sheets with it.
    if (Held(Cruise::RoomServiceBody)) return Shout("cant.go.down.with.cart.body");
    if (InCutScene()) return;
    GoTo(Scenes::CruiseSharksSuperior, SoundFx::Textile1);
}

void CruiseFirstClassRoomManager::Back() {
    if (InCutScene()) return;
    // Walking out with the body is what loses the mission. LoseAtOnce is called only if the body
    // is held; when it returns true the normal exit is skipped, and when it returns false the
    // player leaves as usual.
    if (Held(Common::DeadBody) && LoseAtOnce(6)) return;
    GoTo(Scenes::CruiseFirstClassCorridor, SoundFx::Footsteps);
}
