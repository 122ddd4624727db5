/*
 * Runs the yard where a rug decides whether the player can move quietly. While CarpetUsed is off,
 * tapping the door or the keys goes through NoisyStep, which grunts and counts a wake; once the
 * rug is down the same taps reach the keys and the door. DoCombination lays the rug, locks and
 * unlocks the door and kills the gardener. GardnerDead then changes what is drawn, and turns the
 * next grunt into the end of the mission.
 */
#include "Scripts/Managers/Cementery/CementeryDepositExteriorManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CementeryDepositExteriorManager);

namespace {
using P = PrefsKeysCemetery;
constexpr const char* kGardnerDeadSprite = "GardnerDead";
}  // namespace

void CementeryDepositExteriorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CementeryBaseManager>();
    t.Field("caretaker", &CementeryDepositExteriorManager::caretaker);
    t.Operation("ClickDoor", &CementeryDepositExteriorManager::ClickDoor);
    t.Operation("ClickKeys", &CementeryDepositExteriorManager::ClickKeys);
    t.Operation("PickUpCarpet", &CementeryDepositExteriorManager::PickUpCarpet);
    t.Operation("ClickGravel", &CementeryDepositExteriorManager::ClickGravel);
    t.Operation("ClickGardner", &CementeryDepositExteriorManager::ClickGardner);
    t.Operation("GoToReception", &CementeryDepositExteriorManager::GoToReception);
    t.Operation("ReturnKeys", &CementeryDepositExteriorManager::ReturnKeys);
    t.Operation("GardnerGrunch", &CementeryDepositExteriorManager::GardnerGrunch);
    t.Operation("CheckGardnerWokenUp", &CementeryDepositExteriorManager::CheckGardnerWokenUp);
    t.Operation("ExitGardnerConversation", &CementeryDepositExteriorManager::ExitGardnerConversation);
}

void CementeryDepositExteriorManager::StartUp() {
    CementeryBaseManager::StartUp();
    StartBirds();
    RestoreSceneState();
}

// Rebuilds the picture from the saved flags and the briefcase. The wake count is not saved, so it
// starts at zero on each entry.
void CementeryDepositExteriorManager::RestoreSceneState() {
    wokeUpTimes = 0;
    // The living gardener and the dead sprite exclude each other: one is switched off or the other
    // faded out, never both left showing.
    if (Flag(P::GardnerDead)) {
        if (caretaker) caretaker->gameObject()->SetActive(false);
    } else {
        Tools::InitSpriteFadedOut(kGardnerDeadSprite);
    }
    // The rug shows only when it is laid and not in the briefcase. Laid on an earlier visit and
    // left there, it has the flag on and is not held, so it stays visible.
    if (Held(Cemetery::Carpet) || !Flag(P::CarpetUsed)) Tools::InitSpriteFadedOut(Cemetery::Carpet);
    if (Held(Cemetery::Keys)) HideItem(Cemetery::Keys);
}

// The gardener.

void CementeryDepositExteriorManager::GardnerGrunch() {
    // The win is tested before the death, so after a win this only asks for the rug to be put back
    // and neither grunts nor ends the mission.
    if (Flag(PrefsKeys::Success)) {
        Shout("put.back.rug");
        return;
    }
    if (Flag(P::GardnerDead)) {
        GameController::Instance()->FinishMission();
        return;
    }
    SoundsManager::PlayEffect(SoundFx::FootstepGravel);
    if (caretaker) caretaker->SetAnimation(1, "move", false);
    ShowDialog("gardner.grunch");
}

void CementeryDepositExteriorManager::CheckGardnerWokenUp() {
    if (Flag(PrefsKeys::Success)) return;
    // The count goes up before the test: the ninth wake gives 9 < 10 and returns, the tenth gives
    // 10 and falls through to the loss.
    if (++wokeUpTimes < kWakesToLose) return;
    LoseNow(3);
    Achievements::Save(Achievements::GARDNER_WOKEN_UP);
}

void CementeryDepositExteriorManager::NoisyStep() {
    // A grunt that ended the mission (the gardener is dead) counts no wake.
    if (Flag(PrefsKeys::Success) || Flag(P::GardnerDead)) {
        GardnerGrunch();
        return;
    }
    // The grunt comes first, so the tenth step still gets its sound and dialog before the loss.
    GardnerGrunch();
    CheckGardnerWokenUp();
}

void CementeryDepositExteriorManager::ExitGardnerConversation() {}

void CementeryDepositExteriorManager::ClickGardner() { Shout("should.not.wake.him.up"); }

void CementeryDepositExteriorManager::ClickGravel() {
    Shout(Flag(P::GardnerDead) ? "deposit.hit.gravel.gardner.dead" : "deposit.hit.gravel");
}

// Taps.

void CementeryDepositExteriorManager::ClickDoor() {
    // A loss already recorded, such as the gardener's killing, is settled here before the door can
    // lead anywhere.
    if (FinishIfLost()) return;
    if (!Flag(P::CarpetUsed)) {
        NoisyStep();
    } else if (!Flag(P::DepositDoorOpen)) {
        Shout("room.door.locked");
        SoundsManager::PlayEffect(SoundFx::DoorLock1);
    } else {
        // The interior's start-up does not touch the birds, so their loop has to be stopped on the
        // way in.
        StopBirds();
        Tools::LoadScene(Scenes::CemeteryDepositInterior, SoundFx::WoodDoorOpen);
    }
}

void CementeryDepositExteriorManager::ClickKeys() {
    if (Flag(P::CarpetUsed))
        PickUpItem(Cemetery::Keys, true, true);
    else
        NoisyStep();
}

void CementeryDepositExteriorManager::PickUpCarpet() {
    // The flag follows the carpet only once the briefcase took it: refused, it stays on the gravel.
    if (PickUpItem(Cemetery::Carpet, true, false)) SetFlag(P::CarpetUsed, false);
}

void CementeryDepositExteriorManager::ReturnKeys() {
    if (Flag(P::CarpetUsed))
        ReturnItem(Cemetery::Keys, SoundFx::Keys, true);
    else
        NoisyStep();
}

void CementeryDepositExteriorManager::GoToReception() {
    // Carrying the body is tested first, so it gives loss 1 at once, even when another loss is
    // already waiting to be settled.
    if (Held(Common::DeadBody))
        BodyDiscovered();
    else if (!FinishIfLost())
        Tools::LoadScene(Scenes::CemeteryReception, SoundFx::FootstepsSnow);
}

// Item use.

void CementeryDepositExteriorManager::KillGardner() {
    // Unlike LoseNow, this records the loss without finishing the mission, so the player can still
    // act in the yard. The bar is used up, and the skeleton fades out while the dead sprite fades
    // in, matching what RestoreSceneState draws on a later visit.
    wokeUpTimes = 0;
    HUD::Instance()->RemoveItem(Cemetery::PointedBar);
    SetFlag(P::GardnerDead, true);
    SoundsManager::PlayEffect(SoundFx::Hit1);
    SoundsManager::PlayEffect(SoundFx::ManHurt);
    Tools::FadeOutSkeleton(caretaker.Get(), Cemetery::Gardner);
    Tools::FadeInSprite(kGardnerDeadSprite, PrefsKeys::People);
    // The progress tunes stop; the mission goes on until the next move or grunt ends it.
    RecordLoss(5, true);
    RecordKill(Cemetery::Gardner);
}

void CementeryDepositExteriorManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    const bool won = Flag(PrefsKeys::Success);
    const std::string target = item2->gameObject()->name();
    // After the win the keys go back whatever they are used on, except the door, which must still
    // reach its own branch below so that it can be locked again. ReturnKeys still needs the rug
    // down and otherwise makes a noisy step.
    if (won && item1->itemName == Cemetery::Keys && target != Cemetery::DepositDoor) {
        ReturnKeys();
    } else if (is(Cemetery::Carpet, Cemetery::Gravel) || is(Cemetery::Carpet, Cemetery::Gardner)) {
        HUD::Instance()->RemoveItem(Cemetery::Carpet);
        SoundsManager::PlayEffect(SoundFx::Textile1);
        Tools::FadeInSprite(Cemetery::Carpet, PrefsKeys::SceneElements);
        // This flag silences the gravel for the door and the keys; PickUpCarpet clears it again.
        SetFlag(P::CarpetUsed, true);
        Tools::AddProgressPref(P::CarpetUsed, 2.0f);
    } else if (is(Cemetery::Keys, Cemetery::Wheelbarrow)) {
        ReturnKeys();
    } else if (is(Cemetery::PointedBar, Cemetery::Gardner)) {
        if (won)
            Shout("do.not.kill");
        else
            KillGardner();
    } else if (is(Cemetery::Keys, Cemetery::DepositDoor)) {
        if (!Flag(P::CarpetUsed)) {
            GardnerGrunch();
            return;
        }
        // The keys work both ways, so the old state is read once, before the flag changes. With
        // the door open, wasOpen is true: the return progress is added and the flag becomes false.
        // With it locked, that return progress is taken away and the flag becomes true.
        const bool wasOpen = Flag(P::DepositDoorOpen);
        if (wasOpen)
            Tools::AddReturnProgressPref(P::DepositDoorOpen);
        else
            Tools::RemoveReturnProgressPref(P::DepositDoorOpen);
        SoundsManager::PlayEffect(SoundFx::DoorLockOpen1);
        SetFlag(P::DepositDoorOpen, !wasOpen);
        Tools::AddProgressPref(P::DepositDoorOpen, 1.0f);
    } else {
        CombinationFailed();
    }
}
