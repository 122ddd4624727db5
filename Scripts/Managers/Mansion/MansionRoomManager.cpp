/*
 * Handles one Mansion room in which the plain body and the shed key can be taken and put back.
 * Describe publishes the taps under names the engine can call, and DoCombination answers items
 * used on the room's objects. The class keeps no progress of its own: RestoreSceneState rebuilds
 * the room from held items and flags. A pickup and its return mirror each other, so a change to
 * one side usually needs the matching change on the other.
 */
#include "Scripts/Managers/Mansion/MansionRoomManager.h"

#include "Engine/TypeRegistry.h"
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

ENGINE_REGISTER_COMPONENT(MansionRoomManager);

namespace {

using Keys = PrefsKeysMansion;
using S = MansionState;

constexpr const char* kBodySpot = "DeadBodySpot";

}  // namespace

void MansionRoomManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("wind1", &MansionRoomManager::wind1);
    t.Field("wind2", &MansionRoomManager::wind2);
    t.Operation("GoToHallway", &MansionRoomManager::GoToHallway);
    t.Operation("PickUpDeadBody", &MansionRoomManager::PickUpDeadBody);
    t.Operation("PickUpShedKey", &MansionRoomManager::PickUpShedKey);
    t.Operation("ClickVentilation", &MansionRoomManager::ClickVentilation);
}

void MansionRoomManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    Tools::PlayProgressTune();
    RestoreSceneState();
}

void MansionRoomManager::RestoreSceneState() {
    if (S::Held(Mansion::ShedKey)) Tools::InitSpriteFadedOut(Mansion::ShedKey);
    // A body carried in whichever form, or already disposed of, leaves neither its sprite nor its
    // spot behind.
    if (S::BodyCarried() || S::Flag(Keys::DeadBodyDisposed)) {
        Tools::InitSpriteFadedOut(Common::DeadBody);
        S::Deactivate(kBodySpot);
    }
    S::StartVent(wind1, wind2, Keys::VentilationRoom, "habitacion-on");
}

void MansionRoomManager::GoToHallway() { LoadScene(Scenes::MansionHallway, SoundFx::WoodDoorOpen); }

void MansionRoomManager::PickUpDeadBody() {
    // The spot goes only once AddItem has accepted the body; after a refusal it stays active and
    // the body can be tapped again.
    if (HUD::Instance()->AddItem(Common::DeadBody)) S::Deactivate(kBodySpot);
}

void MansionRoomManager::PickUpShedKey() {
    if (HUD::Instance()->AddItem(Mansion::ShedKey)) Tools::RemoveReturnProgressPref(Mansion::ShedKey);
}

void MansionRoomManager::ClickVentilation() { S::VentRemark(Keys::VentilationRoom); }

// Undoes PickUpShedKey. The pickup removes the key's return-progress pref and this adds it again,
// so the two calls have to stay paired.
void MansionRoomManager::ReturnShedKey() {
    SoundsManager::PlayEffect(SoundFx::Keys);
    HUD::Instance()->RemoveItem(Mansion::ShedKey);
    Tools::FadeInSprite(Mansion::ShedKey, PrefsKeys::Items);
    Tools::AddReturnProgressPref(Mansion::ShedKey);
}

void MansionRoomManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    // Once the mission is won the shed key goes back whatever it is used on, so this comes before
    // the pairs below. Otherwise the key on the door would still answer "does.not.fit".
    if (S::Flag(PrefsKeys::Success) && item1->itemName == Mansion::ShedKey) return ReturnShedKey();
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Mansion::RoomKey, Mansion::RoomDoor)) {
        S::Shout("lock.from.inside");
    } else if (is(Mansion::ShedKey, Mansion::CandyBowl)) {
        ReturnShedKey();
    } else if (is(Mansion::RoomKey, Mansion::CandyBowl)) {
        S::Shout("wrong.room.key.return");
    } else if (is(Mansion::ShedKey, Mansion::RoomDoor)) {
        S::Shout("does.not.fit");
    } else if (is(Mansion::Chloroform, Mansion::Ventilation)) {
        S::Shout("use.chloroform.on.ventilation");
    } else if (is(Common::DeadBody, Mansion::Desk) || is(Common::DeadBody, Mansion::RoomChair)) {
        SoundsManager::PlayEffect(SoundFx::BodyFall1);
        HUD::Instance()->RemoveItem(Common::DeadBody);
        Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
        // Desk and chair share one resting place. The spot is switched on again because
        // PickUpDeadBody switched it off.
        Tools::SetObjectActive(kBodySpot, PrefsKeys::Spotlights);
    } else {
        CombinationFailed();
    }
}
