/*
 * Runs the hallway puzzle that gets the key out of the locked room door, and the hanging of the
 * mistletoe. The diploma goes under the door (DiplomaUsed), the needle pushes the key out of the
 * lock (RoomKeyOn cleared), and picking the diploma up again brings the key with it. UseRoomKey
 * then locks or unlocks the door that ClickDoor passes through. RestoreSceneState derives what is
 * visible from the same flags and the held items, so a step that changes one must leave the scene
 * matching it.
 */
#include "Scripts/Managers/Mansion/MansionHallwayManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Mansion.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Mansion/MansionState.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MansionHallwayManager);

namespace {

using Keys = PrefsKeysMansion;
using S = MansionState;

constexpr const char* kDiplomaSpot = "DiplomaSpot";
constexpr const char* kDiplomaDoorSpot = "DiplomaDoorSpot";
constexpr const char* kWoolMistletoeSpot = "WoolMistletoeSpot";

// The default is true, so a game that has never stored this flag starts with the key in the lock.
// Taking it out therefore needs an explicit false.
bool KeyInLock() { return S::Flag(Keys::RoomKeyOn, true); }

}  // namespace

void MansionHallwayManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Operation("ClickStairs", &MansionHallwayManager::ClickStairs);
    t.Operation("ClickDoor", &MansionHallwayManager::ClickDoor);
    t.Operation("PickUpDiploma", &MansionHallwayManager::PickUpDiploma);
    t.Operation("PickUpDiplomaDoor", &MansionHallwayManager::PickUpDiplomaDoor);
    t.Operation("PickUpMistletoe", &MansionHallwayManager::PickUpMistletoe);
}

void MansionHallwayManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
    if (S::Flag(Keys::ThrowSmoke)) return;
    // Music already playing is left alone, so walking in from another party room does not restart
    // the track.
    if (SoundsManager* sounds = SoundsManager::Instance(); sounds && !sounds->IsPlaying(MusicFx::Techno))
        sounds->PlayMusic(MusicFx::Techno, 0.1f, true);
}

void MansionHallwayManager::RestoreSceneState() {
    // The diploma has three places, tested in this order: with the player, so both sprites are
    // hidden; under the door; or else in its frame on the wall. Held comes first, so a leftover
    // DiplomaUsed cannot show a second one.
    if (S::Held(Mansion::Diploma) || S::Held(Mansion::DiplomaFrame)) {
        Tools::InitSpriteFadedOut(Mansion::DiplomaFrame);
        Tools::InitSpriteFadedOut(Mansion::DiplomaDoor);
        S::Deactivate(kDiplomaSpot);
        S::Deactivate(kDiplomaDoorSpot);
    } else if (S::Flag(Keys::DiplomaUsed)) {
        Tools::InitSpriteFadedOut(Mansion::DiplomaFrame);
        S::Deactivate(kDiplomaSpot);
    } else {
        Tools::InitSpriteFadedOut(Mansion::DiplomaDoor);
        S::Deactivate(kDiplomaDoorSpot);
    }
    // The mistletoe hangs here only if it was used and neither form of it is held. With the flag
    // set but Mistletoe in the briefcase, for example, the sprite and its spot are hidden.
    if (!(S::Flag(Keys::MistletoeUsed) && !S::Held(Mansion::WoolMistletoe) && !S::Held(Mansion::Mistletoe))) {
        Tools::InitSpriteFadedOut(Mansion::WoolMistletoe);
        S::Deactivate(kWoolMistletoeSpot);
    }
}

void MansionHallwayManager::ClickStairs() { LoadScene(Scenes::MansionStairs, SoundFx::Footsteps); }

void MansionHallwayManager::ClickDoor() {
    // While the key is in the lock the door cannot open, whatever RoomDoorOpen says. The first
    // click uses up RoomKnockFirst and reports a locked door, or the need for a needle if the
    // diploma already lies below; later clicks point out the key.
    if (KeyInLock()) {
        if (!S::Flag(Keys::RoomKnockFirst, true)) return S::Shout("room.door.see.key");
        S::SetFlag(Keys::RoomKnockFirst, false);
        if (S::Flag(Keys::DiplomaUsed)) return S::Shout("room.door.need.needle");
        SoundsManager::PlayEffect(SoundFx::DoorLock1);
        return S::Shout("room.door.locked");
    }
    if (!S::Flag(Keys::RoomDoorOpen)) {
        S::Shout("room.door.locked");
        return SoundsManager::PlayEffect(SoundFx::DoorLock1);
    }
    S::StopPartyMusic();
    LoadScene(Scenes::MansionRoom, SoundFx::WoodDoorOpen);
}

void MansionHallwayManager::PickUpDiploma() {
    // If the frame does not fit, it keeps its spot and its return credit, and can be clicked
    // again.
    if (!HUD::Instance()->AddItem(Mansion::DiplomaFrame)) return;
    S::Deactivate(kDiplomaSpot);
    Tools::RemoveReturnProgressPref(Mansion::Diploma);
}

// The diploma comes back from under the door, with the key on it once the needle pushed it out.
// Both must fit before anything changes.
void MansionHallwayManager::PickUpDiplomaDoor() {
    if (pickingUp) return;
    // The key lies on the diploma when it has left the lock and is not yet with the player.
    const bool withKey = !KeyInLock() && !S::Held(Mansion::RoomKey);
    const size_t room = static_cast<size_t>(ItemsManager::MAX) - ItemsManager::GetItems().size();
    // Counts just the slots this pickup would fill. With the key on the diploma and neither held
    // it needs 2, so one free slot is refused and both stay on the floor.
    const size_t needed = (S::Held(Mansion::Diploma) ? 0 : 1) + (withKey ? 1 : 0);
    if (needed > room) return S::Shout("briefcase.full");
    // Holds off further clicks until the fade ends, since a second one could add the items again.
    pickingUp = true;
    HUD* hud = HUD::Instance();
    hud->AddItem(Mansion::Diploma, true, true, false);
    if (withKey) {
        SoundsManager::PlayEffect(SoundFx::Keys);
        hud->AddItem(Mansion::RoomKey, true, false, true);
    }
    // The diploma is off the floor, so PushKey will ask for it again; RoomKeyOn is left alone,
    // because the key's place is a separate matter.
    S::SetFlag(Keys::DiplomaUsed, false);
    S::Deactivate(kDiplomaDoorSpot);
    Tools::FadeOutSprite(Mansion::DiplomaDoor, true, 0.35f, Engine::BindTo(this, [this] { pickingUp = false; }));
}

void MansionHallwayManager::PickUpMistletoe() {
    // Before the smoke the hung mistletoe has to stay up, so it is refused before anything is
    // added.
    if (!S::Flag(Keys::ThrowSmoke)) return S::Shout("leave.there");
    if (pickingUpMistle) return;
    // The add first: a full briefcase leaves the mistletoe hanging.
    if (!HUD::Instance()->AddItem(Mansion::Mistletoe)) return;
    pickingUpMistle = true;
    // Keeps the mistletoe out of the next restore. What comes back is Mistletoe, not the
    // WoolMistletoe that was hung, and the railing accepts only the latter.
    S::SetFlag(Keys::MistletoeUsed, false);
    Tools::FadeOutSprite(Mansion::WoolMistletoe, true, 0.35f, Engine::BindTo(this, [this] { pickingUpMistle = false; }));
    S::Deactivate(kWoolMistletoeSpot);
}

// Item use.

void MansionHallwayManager::SlideDiploma() {
    // The diploma serves to fetch the key, so with the key in hand, or the game won, it stays with
    // the player.
    if (S::Flag(PrefsKeys::Success) || S::Held(Mansion::RoomKey)) return S::Shout("no.need");
    HUD::Instance()->RemoveItem(Mansion::Diploma);
    Tools::FadeInSprite(Mansion::DiplomaDoor, PrefsKeys::SceneElements);
    S::SetFlag(Keys::DiplomaUsed, true);
    Tools::SetObjectActive(kDiplomaDoorSpot, PrefsKeys::Spotlights);
    Tools::AddProgressPref(Keys::DiplomaUsed, 2.0f);
    SoundsManager::PlayEffect(SoundFx::Paper2);
}

// Needs the key still in the lock and the diploma already below to catch it. The key is not handed
// over here: clearing RoomKeyOn is what makes PickUpDiplomaDoor include it.
void MansionHallwayManager::PushKey() {
    if (!KeyInLock()) return S::Shout("keyhole.empty");
    if (!S::Flag(Keys::DiplomaUsed)) return S::Shout("need.floor.diploma");
    SoundsManager::PlayEffect(SoundFx::MetalHit);
    S::Shout("key.on.diploma");
    S::SetFlag(Keys::RoomKeyOn, false);
    Tools::AddProgressPref(Keys::RoomKeyOn, 1.0f);
}

void MansionHallwayManager::HangMistletoe() {
    HUD::Instance()->RemoveItem(Mansion::WoolMistletoe);
    Tools::FadeInSprite(Mansion::WoolMistletoe, PrefsKeys::SceneElements);
    S::SetProgressFlag(Keys::MistletoeUsed, 2.0f);
    Tools::SetObjectActive(kWoolMistletoeSpot, PrefsKeys::Spotlights);
    SoundsManager::PlayEffect(SoundFx::Textile2);
}

void MansionHallwayManager::ReturnFrame() {
    SoundsManager::PlayEffect(SoundFx::PaperFlip1);
    HUD::Instance()->RemoveItem(Mansion::DiplomaFrame);
    Tools::FadeInSprite(Mansion::DiplomaFrame, PrefsKeys::Items);
    // Uses the same key that PickUpDiploma removes, so taking the frame down again cancels this
    // credit.
    Tools::AddReturnProgressPref(Mansion::Diploma);
    Tools::SetObjectActive(kDiplomaSpot, PrefsKeys::Spotlights);
}

void MansionHallwayManager::UseRoomKey() {
    const bool open = S::Flag(Keys::RoomDoorOpen);
    // Using the key normally flips the lock. It is given back only when the game is won, the door
    // is locked and neither the shed key nor the chloroform is held; if the chloroform is still in
    // the briefcase, the door simply unlocks again.
    if (!S::Flag(PrefsKeys::Success) || open || S::Held(Mansion::ShedKey) || S::Held(Mansion::Chloroform)) {
        SoundsManager::PlayEffect(SoundFx::DoorLockOpen1);
        S::SetFlag(Keys::RoomDoorOpen, !open);
        Tools::AddProgressPref(Keys::RoomDoorOpen, 1.0f);
        return;
    }
    // Won, locked, and the shed key and the chloroform back: the key goes where it was found.
    HUD::Instance()->RemoveItem(Mansion::RoomKey);
    SoundsManager::PlayEffect(SoundFx::Keys);
    Tools::AddReturnProgressPref(Mansion::RoomKey);
    S::Shout("slide.key.under.door");
}

void MansionHallwayManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    // Comes before the pairs, so after the win the frame returns to the wall even when used on the
    // room door, which would otherwise answer that the frame must come off.
    if (S::Flag(PrefsKeys::Success) && item1->itemName == Mansion::DiplomaFrame) return ReturnFrame();
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Mansion::Diploma, Mansion::RoomDoor)) {
        SlideDiploma();
    } else if (is(Mansion::DiplomaFrame, Mansion::RoomDoor)) {
        S::Shout("need.to.remove.frame");
    } else if (is(Mansion::ShedKey, Mansion::RoomDoor)) {
        S::Shout("does.not.fit");
    } else if (is(Mansion::Invitation, Mansion::RoomDoor)) {
        S::Shout("very.small");
    } else if (is(Mansion::Needle, Mansion::RoomDoor)) {
        PushKey();
    } else if (is(Mansion::DiplomaFrame, Mansion::HallwayWall)) {
        // This pair also lets the frame go back on the wall before the win.
        ReturnFrame();
    } else if (is(Mansion::WoolMistletoe, Mansion::Railing)) {
        HangMistletoe();
    } else if (is(Mansion::Mistletoe, Mansion::Railing)) {
        S::Shout("use.mistletoe.on.railing");
    } else if (is(Mansion::WoolBall, Mansion::Railing)) {
        S::Shout("use.wool.on.railing");
    } else if (is(Mansion::Diploma, Mansion::HallwayWall)) {
        S::Shout("need.to.put.frame");
    } else if (is(Mansion::EmptyFrame, Mansion::HallwayWall)) {
        S::Shout("empty.frame");
    } else if (is(Mansion::RoomKey, Mansion::RoomDoor)) {
        UseRoomKey();
    } else {
        CombinationFailed();
    }
}
