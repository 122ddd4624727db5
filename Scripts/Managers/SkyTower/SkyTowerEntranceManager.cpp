/*
 * Rules the tower's hall. Taking water, opening lockers, returning the glasses and entering the
 * lift all pass through InvalidGuard first, which either lets the action go on or stops it with a
 * dialog or the end of the mission. Progress is kept in flags and in the held items, and
 * RestoreSceneState rebuilds the picture from both when the scene starts. Clicks come in through
 * the operations named in Describe, items used on a target through DoCombination. Killing the
 * guard changes the rules for the rest of the visit, since the same check then ends the mission.
 */
#include "Scripts/Managers/SkyTower/SkyTowerEntranceManager.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SkyTowerEntranceManager);

namespace {

using P = PrefsKeysSkyTower;
constexpr const char* kGuardSpot = "GuardSpot";
constexpr const char* kGuardShadow = "GuardShadow";
constexpr const char* kDeadGuard = "DeadGuard";
constexpr const char* kDeadGuardSpot = "DeadGuardSpot";

// The number stands in the middle of the flag name but at the end of the sprite name: 14 gives
// "Locker14Open" here and "LockerOpen14" below. RestoreSceneState and OpenLocker both build their
// names with this pair, so a locker always finds its own state.
std::string LockerKey(int num) { return "Locker" + std::to_string(num) + "Open"; }
std::string LockerSprite(int num) { return "LockerOpen" + std::to_string(num); }

}  // namespace

void SkyTowerEntranceManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<SkyTowerRoom>();
    t.Field("guard", &SkyTowerEntranceManager::guard);
    t.Operation("ClickGuard", &SkyTowerEntranceManager::ClickGuard);
    t.Operation("ShowGuardOptions", &SkyTowerEntranceManager::ShowGuardOptions);
    t.Operation("ExitGuardConversation", &SkyTowerEntranceManager::ExitGuardConversation);
    t.Operation("ExitGuardConversationMetalDetector", &SkyTowerEntranceManager::ExitGuardConversationMetalDetector);
    t.Operation("ExitGuardConversationAndLose", &SkyTowerEntranceManager::ExitGuardConversationAndLose);
    t.Operation("ClickTrashcan", &SkyTowerEntranceManager::ClickTrashcan);
    t.Operation("ClickWaterBucket", &SkyTowerEntranceManager::ClickWaterBucket);
    t.Operation("PickUpWater", &SkyTowerEntranceManager::PickUpWater);
    t.Operation("ClickLocker", &SkyTowerEntranceManager::ClickLocker);
    t.Operation("ClickElevator", &SkyTowerEntranceManager::ClickElevator);
    t.Operation("Back", &SkyTowerEntranceManager::Back);
    // ExitGuardConversationMetalDetector hands this name to Invoke as a string, so a rename must
    // be made in both places; the compiler does not check it.
    t.Operation("DelayedShout", &SkyTowerEntranceManager::DelayedShout);
}

void SkyTowerEntranceManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
    StopLoop(MusicFx::LoopCity);
}

void SkyTowerEntranceManager::Update() { UpdateCharacter(guard_, Engine::Time::deltaTime()); }

void SkyTowerEntranceManager::RestoreSceneState() {
    for (int num : {14, 6})
        if (!Flag(LockerKey(num))) Tools::InitSpriteFadedOut(LockerSprite(num));
    // Water counts as taken in either form, plain or doctored, and also after its use, so the
    // bucket does not offer it a second time.
    if (Flag(P::WaterUsed) || HeldAny({SkyTower::Water, SkyTower::DoctoredWater})) Tools::InitSpriteFadedOut(SkyTower::Water);
    if (Flag(P::GuardKilled)) {
        Deactivate(kGuardSpot);
        if (guard) guard->gameObject()->SetActive(false);
        Tools::InitSpriteFadedOut(kGuardShadow);
    } else {
        // One of two sets is hidden: the dead figure and its spot while the guard lives, the
        // living one with shadow and spot after his death. KillGuard makes the same exchange
        // during play, so both places must change together.
        Tools::InitSpriteFadedOut(kDeadGuard);
        Deactivate(kDeadGuardSpot);
    }
    // The record is filled before WatchCharacter gets it, and Update goes on driving the same
    // record. Track 1 is also where ExitGuardConversation plays "talk-stop"; the two numbers must
    // agree.
    guard_.skeleton = guard;
    guard_.idles = 4;
    guard_.talkTrack = 1;
    WatchCharacter(guard_);
}

// True means the action is over and the caller must return. The first hit wins: with the wrench in
// hand and the tickets not yet given, the tickets line comes, not the metal detector. This is more
// than a question, as it can finish the mission, open a dialog or set a flag, so ask once per
// action.
bool SkyTowerEntranceManager::InvalidGuard() {
    if (Flag(P::GuardKilled)) {
        GameController::Instance()->FinishMission();
        return true;
    }
    if (!Flag(P::TicketsUsed)) {
        ShowDialog("guard.no.tickets");
        return true;
    }
    if (Held(SkyTower::Wrench)) {
        SoundsManager::PlayEffect(SoundFx::MetalDetector);
        ShowDialog("guard.metal.detector");
        return true;
    }
    if (Held(SkyTower::WheelchairBody)) {
        ShowDialog("guard.body.in.chair");
        return true;
    }
    // The disguised body is stopped a single time. The flag is set along with the dialog, so the
    // next action gets past this test.
    if (Held(SkyTower::WheelchairBodyGlasses) && !Flag(P::BodyChecked)) {
        SetFlag(P::BodyChecked, true);
        ShowDialog("guard.disguised.body");
        return true;
    }
    return false;
}

void SkyTowerEntranceManager::ClickGuard() {
    if (Flag(P::GuardKilled)) return;
    TriggerCharacterConversation(SkyTower::Guard, "hit.guard", "guard.options");
}

void SkyTowerEntranceManager::ShowGuardOptions() { ShowOptions("guard.options"); }

void SkyTowerEntranceManager::ExitGuardConversation() {
    if (Engine::SkeletonAnimation* s = guard.Get()) s->SetAnimation(1, "talk-stop", false);
}

void SkyTowerEntranceManager::ExitGuardConversationMetalDetector() {
    ExitGuardConversation();
    Invoke("DelayedShout", 0.2f);
}

void SkyTowerEntranceManager::DelayedShout() { Shout("cant.get.inside.with.wrench"); }

void SkyTowerEntranceManager::ExitGuardConversationAndLose() { LoseNow(8); }

void SkyTowerEntranceManager::ClickTrashcan() {
    if (Flag(P::TicketsUsed)) return Shout("entrance.hit.trashcan");
    ShowDialog("guard.no.tickets");
}

// With water in hand the answer is a dialog and the guard is not asked. PickUpWater is an
// operation of its own as well, so it repeats the test for held water.
void SkyTowerEntranceManager::ClickWaterBucket() {
    if (HeldAny({SkyTower::Water, SkyTower::DoctoredWater})) return ShowDialog("dont.need.water");
    PickUpWater();
}

void SkyTowerEntranceManager::PickUpWater() {
    if (InvalidGuard()) return;
    if (Held(SkyTower::Water) || Flag(P::WaterUsed) || Held(SkyTower::DoctoredWater)) return Shout("dont.need.water");
    // The water leaves the picture only when PickUpItem reports success; otherwise it stays there
    // to be taken.
    if (PickUpItem(SkyTower::Water, false)) Tools::InitSpriteFadedOut(SkyTower::Water);
}

void SkyTowerEntranceManager::ClickLocker(int num) {
    if (InvalidGuard()) return;
    if (num == 6 || num == 14) return OpenLocker(num);
    Shout("locker.locked");
}

// Toggles locker 6 or 14. Traced for 14 before the win: the first click opens it, the second takes
// the sunglasses, the third closes it with "locker.empty".
void SkyTowerEntranceManager::OpenLocker(int num) {
    if (openingLocker) return;
    const std::string key = LockerKey(num);
    const bool open = Flag(key);
    // The glasses may be held alone or already sit on the body in the wheelchair; both mean that
    // the locker no longer has them.
    const bool glasses = HeldAny({SkyTower::Sunglasses, SkyTower::WheelchairBodyGlasses});
    // Taking the glasses replaces the closing and returns before openingLocker is raised, because
    // no fade follows that would lower it again. After the win the glasses are not handed out and
    // the click just closes the door.
    if (open && num == 14 && !Flag(PrefsKeys::Success) && !glasses) {
        if (PickUpItem(SkyTower::Sunglasses, true)) Shout("locker.sunglasses");
        return;
    }
    // Further clicks are dropped until the fade reports its end through done.
    openingLocker = true;
    auto done = Engine::BindTo(this, [this] { openingLocker = false; });
    if (open) {
        SoundsManager::PlayEffect(SoundFx::DoorMetalClose);
        if (glasses) Shout("locker.empty");
        Tools::FadeOutSprite(LockerSprite(num), true, General::FadeSpeed, done);
    } else {
        SoundsManager::PlayEffect(SoundFx::DoorMetalOpen);
        Tools::FadeInSprite(LockerSprite(num), PrefsKeys::SceneElements, done);
    }
    // The flag turns over at once, not at the end of the fade, so leaving the scene halfway still
    // restores the new state.
    SetFlag(key, !open);
}

void SkyTowerEntranceManager::ReturnGlasses() {
    if (InvalidGuard()) return;
    HUD::Instance()->RemoveItem(SkyTower::Sunglasses);
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3});
    Tools::AddReturnProgressPref(SkyTower::Sunglasses);
}

void SkyTowerEntranceManager::ClickElevator() {
    if (InvalidGuard()) return;
    EnterElevator(Scenes::SkyTowerEntrance);
}

void SkyTowerEntranceManager::Back() {
    // After the guard's death every way out ends the mission.
    if (FinishIfLost()) return;
    LoadScene(Scenes::SkyTowerStreetEntrance, SoundFx::Footsteps);
}

// The blow counts as loss 11 and as a recorded kill. Once GuardKilled is set, ClickGuard does
// nothing and InvalidGuard finishes the mission at the next action that asks it.
void SkyTowerEntranceManager::KillGuard() {
    Tools::FadeInSprite(kDeadGuard, PrefsKeys::People);
    if (guard) Tools::FadeOutSkeleton(guard.Get(), SkyTower::Guard);
    Deactivate(kGuardSpot);
    SetFlag(P::GuardKilled, true);
    RecordLoss(11, true);
    Tools::SetObjectActive(kDeadGuardSpot, PrefsKeys::Spotlights);
    Tools::FadeOutSprite(kGuardShadow);
    SoundsManager::PlayEffect(SoundFx::Hit1);
    SoundsManager::PlayEffect(SoundFx::ManHurt);
    RecordKill("Guard");
}

void SkyTowerEntranceManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    using S = SkyTower;
    // After the win the glasses go back from any target but the guard, so the locker answers
    // further down are reached only before it.
    if (item == S::Sunglasses && Flag(PrefsKeys::Success) && target != S::Guard) return ReturnGlasses();
    // TicketsUsed is what InvalidGuard looks for first while the guard lives; until the tickets
    // are given here, he stops every action that asks him.
    if (item == S::Tickets && target == S::Guard) {
        HUD::Instance()->RemoveItem(S::Tickets);
        SetProgressFlag(P::TicketsUsed, 1.0f);
        return ShowDialog("guard.give.tickets");
    }
    if (item == S::Water && target == S::WaterBucket) return Shout("just.picked.water");
    if (item == S::DoctoredWater && target == S::WaterBucket) return Shout("might.need");
    if (item == S::Wrench && target == S::Guard) {
        if (Flag(PrefsKeys::Success)) return Shout("do.not.kill");
        return KillGuard();
    }
    if ((item == S::DoctoredWater || item == S::Water) && target == S::Guard) return ShowDialog("guard.give.water");
    if (item == S::Sunglasses && target == S::Locker14) {
        if (Flag(LockerKey(14))) return ReturnGlasses();
        return Shout("locker.closed");
    }
    if (item == S::Sunglasses && target == S::Locker6) return Shout("locker.wrong");
    // Searching from position 0 makes this a test for the beginning of the name: "Locker9" passes,
    // "OldLocker9" does not. It stays below the tests for lockers 14 and 6 so that their own
    // answers come first.
    if (item == S::Sunglasses && target.rfind("Locker", 0) == 0) return Shout("locker.locked");
    CombinationFailed();
}
