/*
 * Runs a hall with two tools to take and put back, a fingerprint pad that can open the door or
 * lose the mission, and clocks that follow the progress. Unlocking and breaking the pad each work
 * in two steps: the rule acts at once and sets General::ActionsInactive, then Invoke runs a second
 * method after kUnlockWait, which lifts the block. LateUpdate redraws the clocks when the progress
 * revision differs from the one last shown.
 */
#include "Scripts/Managers/Bank/BankCashierManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(BankCashierManager);

namespace {
using Keys = PrefsKeysBank;
constexpr const char* kRed = "AccessFingerprintRed";
constexpr const char* kGreen = "AccessFingerprintGreen";
constexpr const char* kBroken = "AccessFingerprintBroken";
// The delay for both outcomes at the pad, between the start of the sprite's fade and the scene
// change or the loss.
constexpr float kUnlockWait = 0.5f;
}  // namespace

void BankCashierManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BankBaseManager>();
    t.Field("clocks", &BankCashierManager::clocks);
    t.Operation("ClickSecurityPad", &BankCashierManager::ClickSecurityPad);
    t.Operation("ClickDoor", &BankCashierManager::ClickDoor);
    // Invoke refers to ToNextScene and LostOnFingerPrintBroken by string, so a rename has to be
    // carried into those calls by hand.
    t.Operation("ToNextScene", &BankCashierManager::ToNextScene);
    t.Operation("ToParking", &BankCashierManager::ToParking);
    t.Operation("PickUpScotchTape", &BankCashierManager::PickUpScotchTape);
    t.Operation("PickUpLetterOpener", &BankCashierManager::PickUpLetterOpener);
    t.Operation("LostOnFingerPrint", &BankCashierManager::LostOnFingerPrint);
    t.Operation("LostOnFingerPrintBroken", &BankCashierManager::LostOnFingerPrintBroken);
    t.Operation("CheckLost", &BankCashierManager::CheckLost);
    t.Operation("UpdateClock", &BankCashierManager::UpdateClock);
}

void BankCashierManager::RestoreSceneState() {
    // A tool the player holds must not lie in the room as well.
    if (Held(Bank::ScotchTape)) HideItem(Bank::ScotchTape);
    if (Held(Bank::LetterOpener)) HideItem(Bank::LetterOpener);
    // Red and broken exclude each other, so one of them is hidden; green stays hidden until the
    // unlocking fades it in.
    Tools::InitSpriteFadedOut(Flag(Keys::SecurityPadBroken) ? kRed : kBroken);
    Tools::InitSpriteFadedOut(kGreen);
    CheckLost();
    UpdateClock();
}

// The coffer without lime left in the box is a loss the player may still undo, with the finish
// button showing: the hall is an ordinary room then, and only the button or a way out of the bank
// ends the mission.
void BankCashierManager::CheckLost() {
    // All three conditions are needed to skip the base handling: once ProcessingPolice is set, the
    // base class takes over even with the button showing.
    const bool pending = Flag(PrefsKeys::Lost) && !Flag(PrefsKeys::ProcessingPolice) && Tools::ShowingFinishMission();
    if (pending) {
        for (const char* sprite : {"Cop1", "Cop2", "Evidence"}) Tools::InitSpriteFadedOut(sprite);
        return;
    }
    ChapterThreeManager::CheckLost();
}

int BankCashierManager::ClockOf(int percentage) {
    // Each number is the last percentage of its band: 15 still gives clock 0, 16 gives 1, 50
    // passes three bands and gives 3, and from 78 on the loop runs out and gives 5. The clocks
    // list therefore needs six entries in this order.
    static constexpr int kBands[] = {15, 31, 47, 62, 77};
    int clock = 0;
    for (int band : kBands) {
        if (percentage <= band) return clock;
        ++clock;
    }
    return clock;
}

// One clock shows at a time; the hour moves on as the progress does, as the next visit would show it.
void BankCashierManager::UpdateClock() {
    // Noting the revision here keeps LateUpdate idle until the progress changes again.
    clockRevision_ = Tools::ProgressRevision();
    const size_t shown = static_cast<size_t>(ClockOf(Tools::GetMissionPercentage(Missions::Bank)));
    // Every clock is set, not just the new one, so the one shown before goes off. An empty
    // reference is skipped but keeps its index.
    for (size_t i = 0; i < clocks.size(); ++i)
        if (Engine::GameObject* clock = clocks[i].Get()) clock->SetActive(i == shown);
}

void BankCashierManager::LateUpdate() {
    if (Tools::ProgressRevision() != clockRevision_) UpdateClock();
}

void BankCashierManager::ClickSecurityPad() {
    if (Flag(Keys::CashierDoorUnlocked)) return Shout("fingerprint.security.solved");
    if (Flag(Keys::TriedMyFingerprint)) return Shout("hit.cashier.fingerprint.security");
    // Set before the loss, so a later click gets the spoken line and not a second loss.
    SetFlag(Keys::TriedMyFingerprint, true);
    LoseAtOnce(2);
}

void BankCashierManager::ClickDoor() {
    if (!Flag(Keys::CashierDoorUnlocked)) return Shout("cashier.door.locked");
    // Blocked lasers open the direct way only before the win; after it the door leads through the
    // laser room again.
    const bool straight = Flag(Keys::LasersBlocked) && !Flag(PrefsKeys::Success);
    Tools::LoadScene(straight ? Scenes::BankAnteroom : Scenes::BankLaser, SoundFx::Footsteps);
}

void BankCashierManager::ToNextScene() {
    // The block is a static value that outlives this room, so it has to be lifted before the next
    // scene loads.
    General::ActionsInactive = false;
    Tools::LoadScene(Flag(Keys::LasersBlocked) ? Scenes::BankAnteroom : Scenes::BankLaser, SoundFx::Footsteps);
}

void BankCashierManager::ToParking() {
    // When FinishIfLost takes over, the parking is not loaded.
    if (FinishIfLost()) return;
    Tools::LoadScene(Scenes::BankParking, SoundFx::Elevator);
}

void BankCashierManager::PickUpScotchTape() { PickUpItem(Bank::ScotchTape, true, true); }
void BankCashierManager::PickUpLetterOpener() { PickUpItem(Bank::LetterOpener, true, true); }

void BankCashierManager::LostOnFingerPrint() {
    LoseAtOnce(2);
    General::ActionsInactive = false;
}

// The second step of breaking the pad, run by Invoke; it also lifts the block that the rule set.
void BankCashierManager::LostOnFingerPrintBroken() {
    LoseAtOnce(3);
    General::ActionsInactive = false;
}

void BankCashierManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    // Asked before the rules, because rows below match the same two tools.
    if (PutBackAfterWin(item1, {Bank::ScotchTape, Bank::LetterOpener})) return;
    using B = Bank;
    // Builds the put-back action for one tool, shared by the tape and the letter opener.
    auto back = [this](const char* item) { return [this, item] { ReturnItem(item, true); }; };
    RunRules(item1->itemName, item2->gameObject()->name(), {
        {{B::FingerprintOnTape}, {B::DoorCashier, B::SecurityPad}, [this] {
             HUD::Instance()->RemoveItem(B::FingerprintOnTape);
             // The unlock is recorded at once and does not depend on the delayed step.
             SetProgressFlag(Keys::CashierDoorUnlocked, 1.0f);
             SoundsManager::PlayEffect(SoundFx::AccessOk);
             Tools::FadeInSprite(kGreen, PrefsKeys::SceneElements);
             // Nothing else is taken while the door opens: a tool on the pad now would break it
             // behind the player's back.
             General::ActionsInactive = true;
             Invoke("ToNextScene", kUnlockWait);
         }},
        {{B::ScotchTape}, {B::Cashiers}, back(B::ScotchTape)},
        {{B::ShreddedPapers}, {B::Trashcan}, Saying("papers.in.trashcan")},
        {{B::Screwdriver, B::LetterOpener, B::FireExtinguisher}, {B::SecurityPad}, [this] {
             // After the win the pad is no longer worth a loss.
             if (Flag(PrefsKeys::Success)) return CombinationFailed();
             // Recorded before the wait, so RestoreSceneState shows the broken pad on a later
             // entry.
             SetFlag(Keys::SecurityPadBroken, true);
             General::ActionsInactive = true;
             Tools::FadeInSprite(kBroken, PrefsKeys::SceneElements);
             SoundsManager::PlayEffect(SoundFx::Hit1);
             Invoke("LostOnFingerPrintBroken", kUnlockWait);
         }},
        {{B::LetterOpener}, {B::Cashiers}, back(B::LetterOpener)},
        {{B::Passport}, {B::Trashcan}, Saying("passport.in.trashcan")},
        {{B::Key}, {B::Trashcan}, [] {
             SetFlag(Keys::KeyInTrashcan, true);
             HUD::Instance()->RemoveItem(B::Key);
             // The return entry goes under the item's own name here, while the flag above records
             // where the key went.
             Tools::AddReturnProgressPref(B::Key);
             SoundsManager::PlayEffect(SoundFx::Keys);
             Shout("comment.on.deposit.box.key.in.trash");
         }},
    });
}
