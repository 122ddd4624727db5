/*
 * Runs the car park: it restores the truck, trashcan and speaker from saved flags, keeps two light
 * signs moving and turns taps and dropped items into flag changes, shouts or losses. Entering with
 * the music on the speaker is what wakes the trucker, and RestoreSceneState resets the diner's
 * flags to match. The truck's back takes two steps, unlocking with the keys in DoCombination and
 * then opening by a tap in ClickBackDoor, and the body can be seen only while that door is open.
 * Both ways out pass through Leave, which either ends the mission with a loss or settles the music
 * flags and loads the next room.
 */
#include "Scripts/Managers/Diner/DinerParkingManager.h"

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/TrackEntry.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Diner.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysDiner.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Diner/DinerState.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(DinerParkingManager);

namespace {

using Keys = PrefsKeysDiner;

constexpr const char* kFrontDoorOpen = "FrontDoorOpen";
constexpr const char* kMirrorDoorOpen = "MirrorDoorOpen";
constexpr const char* kTrashcanOpen = "TrashcanOpen";
constexpr const char* kBackDoorOpen = "BackDoorOpen";
constexpr float kCricketsLevel = 0.2f;
constexpr float kFaintMusic = 0.1f;    // the jukebox heard through the closed diner
constexpr float kSpeakerMusic = 0.5f;  // the jukebox through the open microphone

using State = DinerState;
constexpr auto MusicOnSpeaker = &State::MusicOnSpeaker;

// The loss that leaving the parking records, 0 for none. A won mission records none: a save won
// before the cover needed the hole may still carry the body.
int LeavingLoss(bool carryingIsLoss, int carryingLoss) {
    if (State::Flag(PrefsKeys::Success)) return 0;
    // A carried body settles the result here, whatever the truck's door is doing. Going to the
    // diner with it gives 3; going to the road gives 4 before the pizza is handed over and 0
    // afterwards.
    if (State::Held(Common::DeadBody)) return carryingIsLoss ? carryingLoss : 0;
    // The body is still in the truck and the door was left open, so anyone could see it.
    if (State::Flag(Keys::TruckBackDoorOpen) && State::BodyInside()) return 5;
    return 0;
}

}  // namespace

void DinerParkingManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("lights1", &DinerParkingManager::lights1);
    t.Field("lights2", &DinerParkingManager::lights2);
    t.Operation("ClickTruck", &DinerParkingManager::ClickTruck);
    t.Operation("ClickSpeaker", &DinerParkingManager::ClickSpeaker);
    t.Operation("ClickTrashcan", &DinerParkingManager::ClickTrashcan);
    t.Operation("ClickFrontDoor", &DinerParkingManager::ClickFrontDoor);
    t.Operation("PickUpKeys", &DinerParkingManager::PickUpKeys);
    t.Operation("ClickBackDoor", &DinerParkingManager::ClickBackDoor);
    t.Operation("PickUpDeadBody", &DinerParkingManager::PickUpDeadBody);
    t.Operation("ToDiner", &DinerParkingManager::ToDiner);
    t.Operation("ToRoute", &DinerParkingManager::ToRoute);
    t.Operation("CheckLost", &DinerParkingManager::CheckLost);
    t.Operation("ReturnKeys", &DinerParkingManager::ReturnKeys);
}

void DinerParkingManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    StartAmbience(SoundFx::Crickets, kCricketsLevel);
    // With the microphone closed the jukebox is only heard faintly through the walls, and the hint
    // about the volume is given once.
    if (Flag(Keys::JukeBoxOn) && !Flag(Keys::MicrophoneOpen)) {
        LevelAmbience(MusicFx::HeavyMetal, kFaintMusic, false);
        Tools::ShoutOnlyOnce(Keys::LowMusicShout, "music.not.laud.enough");
    } else if (MusicOnSpeaker() && !Flag(PrefsKeys::Lost)) {
        // A playing one keeps its level.
        if (SoundsManager* sounds = SoundsManager::Instance(); sounds && !sounds->IsPlaying(MusicFx::HeavyMetal))
            sounds->PlayMusic(MusicFx::HeavyMetal, kSpeakerMusic, true);
    }
    RestoreSceneState();
}

void DinerParkingManager::RestoreSceneState() {
    if (MusicOnSpeaker()) {
        // The speaker wakes the trucker, who walks into the diner: the waitress goes back to the bar.
        SetFlag(Keys::TruckerWokenUp, true);
        // Together with the line below, this makes the diner choose its bar layout at the next
        // visit, with the beer cleared away.
        SetFlag(Keys::BeerInFloor, false);
        SetFlag(Keys::WaitressCleaning, false);
    } else if (!Flag(Keys::TruckerWokenUp)) {
        // Reached only while the trucker sleeps. Once he is awake the open cab door and its mirror
        // image stay visible.
        Tools::InitSpriteFadedOut(kFrontDoorOpen);
        Tools::InitSpriteFadedOut(kMirrorDoorOpen);
    }
    if (!Flag(Keys::TrashcanOpen)) Tools::InitSpriteFadedOut(kTrashcanOpen);
    // The body can be seen only when it lies in the truck and the back is open. ClickBackDoor
    // keeps to the same rule when the door moves.
    if (!BodyInside() || !Flag(Keys::TruckBackDoorOpen)) HideItem(Common::DeadBody);
    if (!Flag(Keys::TruckBackDoorOpen)) Tools::InitSpriteFadedOut(kBackDoorOpen);
    // The signs cycle through their idles without pause: each completion lets the next one start.
    if (lights1)
        lights1->onComplete.Subscribe(Engine::BindTo(this, [this](Engine::TrackEntry&) { animating1 = false; }));
    if (lights2)
        lights2->onComplete.Subscribe(Engine::BindTo(this, [this](Engine::TrackEntry&) { animating2 = false; }));
    CheckLost();
}

void DinerParkingManager::CheckLost() {
    // The class name is required: an unqualified call would find this method, which takes no
    // arguments and hides the base one.
    BaseManager::CheckLost({{"Cop1", 1.0f, false}, {"Cop2", 1.0f, true}, {"Evidence", 1.0f, false}});
}

void DinerParkingManager::Update() {
    PlayLightIdle(lights1.Get(), animating1);
    PlayLightIdle(lights2.Get(), animating2);
}

// The flag is a reference to animating1 or animating2. It is set before the idle starts and
// cleared by the completion handler, so Update can call this every frame without restarting an
// idle in progress.
void DinerParkingManager::PlayLightIdle(Engine::SkeletonAnimation* sign, bool& animating) {
    if (!sign || animating) return;
    animating = true;
    // One pass only; the next pass draws a new number, so the two signs drift apart.
    sign->SetAnimation(0, "idle-" + std::to_string(Engine::Random::Range(1, 3)), false);
}

bool DinerParkingManager::BodyInside() { return State::BodyInside(); }

// Scene operations.

void DinerParkingManager::ClickTruck() { Shout("truck.hit"); }

void DinerParkingManager::ClickSpeaker() {
    // The three answers follow the puzzle: music on the speaker, a jukebox that plays but does not
    // carry out here, and silence.
    if (MusicOnSpeaker())
        Shout("parking.hit.speaker.music");
    else if (Flag(Keys::JukeBoxOn))
        Shout("music.not.laud.enough");
    else
        Shout("parking.hit.speaker");
}

void DinerParkingManager::ClickTrashcan() {
    // Taps are ignored until the running fade ends, so the lid's picture cannot fall out of step
    // with its flag.
    if (opening) return;
    opening = true;
    SoundsManager::PlayEffect(SoundFx::PlasticOpen);
    auto done = Engine::BindTo(this, [this] { opening = false; });
    if (Flag(Keys::TrashcanOpen))
        Tools::FadeOutSprite(kTrashcanOpen, true, done);
    else
        Tools::FadeInSprite(kTrashcanOpen, PrefsKeys::SceneElements, done);
    // The flag flips only after the branch above has used its old value to choose the fade.
    SetFlag(Keys::TrashcanOpen, !Flag(Keys::TrashcanOpen));
}

void DinerParkingManager::ClickFrontDoor() {
    // The keys can be taken from the cab only once the trucker has left it; after that, a second
    // tap while holding them gets its own line.
    if (!Flag(Keys::TruckerWokenUp)) {
        Shout("truck.driver.sleeping");
    } else if (Held(Diner::Keys)) {
        Shout("truck.click.front.door.open");
    } else if (PickUpItem(Diner::Keys, true)) {
        // Only once the briefcase took them: a full one has its own shout.
        Shout("truck.pick.up.keys");
    }
}

void DinerParkingManager::PickUpKeys() { PickUpItem(Diner::Keys, true); }

void DinerParkingManager::PickUpDeadBody() { PickUpItem(Common::DeadBody, true); }

void DinerParkingManager::ClickBackDoor() {
    if (openingDoor) return;
    if (!Flag(Keys::TruckBackDoorUnlocked)) {
        // The first tap on the locked door has its own line, and the saved flag keeps it from
        // returning on later visits.
        if (!Flag(Keys::ClickBackDoorFisrtTime)) {
            SetFlag(Keys::ClickBackDoorFisrtTime, true);
            Shout("truck.back.door.closed.first.time");
        } else {
            Shout("truck.back.door.closed");
        }
        return;
    }
    openingDoor = true;
    auto done = Engine::BindTo(this, [this] { openingDoor = false; });
    // Read once, so that the sound, the fades and the flag written at the end all use the state
    // from before the tap.
    const bool closing = Flag(Keys::TruckBackDoorOpen);
    if (closing) {
        SoundsManager::PlayEffect(SoundFx::DoorMetalClose);
        Tools::FadeOutSprite(kBackDoorOpen, true, done);
        // The body fades with the door, and its tap marker goes too, so it cannot be picked up
        // through a closed door. If the body is elsewhere, neither is touched.
        if (BodyInside()) {
            Tools::FadeOutSprite(Common::DeadBody);
            Tools::SetObjectInactive(std::string(Common::DeadBody) + PrefsKeys::Spot);
        }
    } else {
        SoundsManager::PlayEffect(SoundFx::DoorMetalOpen);
        Tools::FadeInSprite(kBackDoorOpen, PrefsKeys::SceneElements, done);
        if (BodyInside()) {
            Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
            Tools::SetObjectActive(std::string(Common::DeadBody) + PrefsKeys::Spot, PrefsKeys::Spotlights);
        }
    }
    SetFlag(Keys::TruckBackDoorOpen, !closing);
}

// Used when the keys go back to the cab, and after a win when they are dropped on anything except
// the back door.
void DinerParkingManager::ReturnKeys() {
    HUD::Instance()->RemoveItem(Diner::Keys);
    SoundsManager::PlayEffect(SoundFx::Keys);
    Shout("return.keys");
    Tools::AddReturnProgressPref(Diner::Keys);
}

// The ways out.

void DinerParkingManager::ToDiner() { Leave(Scenes::DinerInterior, true, 3); }

// The body may go to the road only after the pizza is given; until then the crew is still at work
// there.
void DinerParkingManager::ToRoute() { Leave(Scenes::DinerRoute, !Flag(Keys::PizzaUsed), 4); }

void DinerParkingManager::Leave(const std::string& scene, bool carryingIsLoss, int carryingLoss) {
    // A loss that is already pending ends the mission before a new one can be worked out and
    // recorded over it.
    if (FinishIfLost()) return;
    if (const int loss = LeavingLoss(carryingIsLoss, carryingLoss); loss != 0) {
        // The loss is recorded before the mission finishes, and the next room is never loaded.
        RecordLoss(loss, false);
        GameController::Instance()->FinishMission();
        return;
    }
    // The trucker is up: whoever comes back finds the jukebox and the microphone off.
    if (MusicOnSpeaker()) {
        // TruckerWokenUp was saved when the room was restored, so switching the music off does not
        // send him back to sleep.
        SetFlag(Keys::MicrophoneOpen, false);
        SetFlag(Keys::JukeBoxOn, false);
    }
    // Only the sound that the next room does not want is dropped: the crickets when entering the
    // diner, the jukebox when heading for the road, where the crickets go on.
    if (SoundsManager* sounds = SoundsManager::Instance())
        sounds->DestroyAudioSource(scene == Scenes::DinerInterior ? ClipName(SoundFx::Crickets)
                                                                  : ClipName(MusicFx::HeavyMetal));
    Tools::LoadScene(scene, SoundFx::Footsteps);
}

// Item use.

void DinerParkingManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string dragged = item1->itemName;
    const std::string target = item2->gameObject()->name();
    // The back door is left out of this shortcut so that the truck can still be locked again after
    // the win.
    if (dragged == Diner::Keys && target != Diner::BackDoor && Flag(PrefsKeys::Success)) {
        ReturnKeys();
        return;
    }
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Diner::Keys, Diner::BackDoor)) {
        // An open door has to be shut before its lock can be turned, which keeps the door from
        // being open and locked at once.
        if (Flag(Keys::TruckBackDoorOpen)) {
            Shout("close.door.first");
            return;
        }
        SoundsManager::PlayEffect(SoundFx::DoorLockOpen1);
        // The keys toggle the lock: the first use turns false into true and unlocks, the next one
        // locks again.
        const bool unlocked = !Flag(Keys::TruckBackDoorUnlocked);
        SetFlag(Keys::TruckBackDoorUnlocked, unlocked);
        Tools::AddProgressPref(Keys::TruckBackDoorUnlocked, 1.0f);
        if (unlocked) {
            Shout("lock.open");
            // Return progress is withdrawn while the truck stands unlocked and credited again once
            // it is locked.
            Tools::RemoveReturnProgressPref(Keys::TruckBackDoorUnlocked);
        } else {
            Shout("lock.close");
            Tools::AddReturnProgressPref(Keys::TruckBackDoorUnlocked);
        }
    } else if (is(Diner::Keys, Diner::FrontDoor)) {
        ReturnKeys();
    } else if (is(Diner::Pizza, Diner::Trashcan)) {
        Shout("use.pizza.trashcan");
    } else if (is(Common::DeadBody, Diner::BackDoor)) {
        // The body can go back into the truck only through the open door.
        if (Flag(Keys::TruckBackDoorOpen))
            ReturnBodyItem(Common::DeadBody, false);
        else
            Shout("back.door.closed");
    } else if (is(Common::DeadBody, Diner::Trashcan)) {
        // A closed lid is reported first. After a win the trashcan refuses the body, so the loss
        // below cannot spoil a finished mission.
        if (!Flag(Keys::TrashcanOpen))
            Shout("trashcan.closed");
        else if (Flag(PrefsKeys::Success))
            CombinationFailed();
        else
            ThrowBodyInTrashcan();
    } else {
        CombinationFailed();
    }
}

void DinerParkingManager::ThrowBodyInTrashcan() {
    HUD* hud = HUD::Instance();
    hud->RemoveItem(Common::DeadBody);
    PlayBodyFall();
    // This loss always plays the first thriller, not one at random.
    MarkLost(1);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayMusic(MusicFx::Thriller1, false);
    hud->ShowFinishMission();
    // Saved so that the body counts as being in the trashcan and no longer in the truck.
    SetFlag(Keys::DeadBodyInTrashcan, true);
    RecordGarbage(Missions::Diner);
}
