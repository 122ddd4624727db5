/*
 * Keeps a room's picture in step with its flags: RestoreSceneState rebuilds the vault door, pad
 * and office grid from them, and clicks or item uses change flags, sprites, spots and sounds
 * together. VaultDoorSolved decides whether the vault may be opened, VaultDoorOpen whether it
 * stands open, so a solved door can be closed and opened again. A closing fade ends in
 * VaultDoorClosed, which allows the next close. Item uses run through the rule table of
 * BankBaseManager.
 */
#include "Scripts/Managers/Bank/BankAnteroomManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"

ENGINE_REGISTER_COMPONENT(BankAnteroomManager);

namespace {
using Keys = PrefsKeysBank;
constexpr const char* kVaultOpen = "VaultOpen";
constexpr const char* kVaultOpenSpot = "VaultOpenSpot";
constexpr const char* kPadSpot = "SecurityPadSpot";
constexpr const char* kGridOpen = "GridOpen";
constexpr const char* kGridClose = "GridClose";
}  // namespace

void BankAnteroomManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BankBaseManager>();
    t.Operation("ToVault", &BankAnteroomManager::ToVault);
    t.Operation("OpenVault", &BankAnteroomManager::OpenVault);
    t.Operation("ClickVaultDoor", &BankAnteroomManager::ClickVaultDoor);
    t.Operation("VaultDoorClosed", &BankAnteroomManager::VaultDoorClosed);
    t.Operation("ClickVaultPad", &BankAnteroomManager::ClickVaultPad);
    t.Operation("ToMeetingRoom", &BankAnteroomManager::ToMeetingRoom);
    t.Operation("ToOffice", &BankAnteroomManager::ToOffice);
    t.Operation("Back", &BankAnteroomManager::Back);
}

void BankAnteroomManager::RestoreSceneState() {
    // Only what does not fit the current state is taken away, so the scene itself has to start
    // with the pad and the open door both showing.
    if (Flag(Keys::VaultDoorOpen)) {
        SetActive(kPadSpot, PrefsKeys::Spotlights, false);
        SetActive(Bank::SecurityPad, PrefsKeys::SceneElements, false);
    } else {
        Tools::InitSpriteFadedOut(kVaultOpen);
        SetActive(kVaultOpenSpot, PrefsKeys::Spotlights, false);
    }
    // This picks the sprite to hide, so the test reads inverted: with the grid open, the closed
    // one goes.
    Tools::InitSpriteFadedOut(Flag(Keys::DoOpenDoorOffice) ? kGridClose : kGridOpen);
    // A one-shot request to play the opening. It is cleared first so the next entry does not
    // replay it, and handled last because the block above would hide the door that OpenVault fades
    // in.
    if (Flag(Keys::OpenVaultEffect)) {
        SetFlag(Keys::OpenVaultEffect, false);
        OpenVault();
    }
}

void BankAnteroomManager::ToVault() {
    // Open is tested before solved: the first click on a solved, closed door opens it, the next
    // one walks through.
    if (Flag(Keys::VaultDoorOpen)) return Tools::LoadScene(Scenes::BankVault, SoundFx::Footsteps);
    if (Flag(Keys::VaultDoorSolved)) return OpenVault();
    Shout("vault.locked");
}

void BankAnteroomManager::OpenVault() {
    SoundsManager::PlayEffect(SoundFx::VaultDoorOpen);
    // Takes back the entry that ClickVaultDoor adds on closing; the two calls have to stay paired.
    Tools::RemoveReturnProgressPref(Keys::VaultDoorOpen);
    SetFlag(Keys::VaultDoorOpen, true);
    SetActive(kPadSpot, PrefsKeys::Spotlights, false);
    SetActive(Bank::SecurityPad, PrefsKeys::SceneElements, false);
    Tools::FadeInSprite(kVaultOpen, PrefsKeys::SceneElements);
    SetActive(kVaultOpenSpot, PrefsKeys::Spotlights, true);
}

void BankAnteroomManager::ClickVaultDoor() {
    // Clicks during the fade are dropped, otherwise the sound and the return entry would be
    // repeated.
    if (fadingDoor) return;
    fadingDoor = true;
    SetActive(kPadSpot, PrefsKeys::Spotlights, true);
    SetActive(Bank::SecurityPad, PrefsKeys::SceneElements, true);
    SetActive(kVaultOpenSpot, PrefsKeys::Spotlights, false);
    SetFlag(Keys::VaultDoorOpen, false);
    Tools::AddReturnProgressPref(Keys::VaultDoorOpen);
    SoundsManager::PlayEffect(SoundFx::VaultDoorClose);
    Tools::FadeOutSprite(kVaultOpen, General::Speed, Engine::Bind(this, &BankAnteroomManager::VaultDoorClosed));
}

void BankAnteroomManager::VaultDoorClosed() { fadingDoor = false; }

void BankAnteroomManager::ClickVaultPad() {
    if (Flag(Keys::VaultDoorSolved)) return Shout("already.cracked.vault");
    Tools::LoadScene(Scenes::BankVaultPad);
}

void BankAnteroomManager::ToMeetingRoom() { Tools::LoadScene(Scenes::BankMeetingRoom, SoundFx::Footsteps); }
void BankAnteroomManager::ToOffice() { Tools::LoadScene(Scenes::BankOffice, SoundFx::Footsteps); }

void BankAnteroomManager::Back() {
    // Matches BankCashierManager::ClickDoor, which also leads through the laser room once Success
    // is set.
    Tools::LoadScene(Flag(PrefsKeys::Success) ? Scenes::BankLaser : Scenes::BankCashier, SoundFx::Footsteps);
}

void BankAnteroomManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    using B = Bank;
    RunRules(item1->itemName, item2->gameObject()->name(), {
        {{B::Keys}, {B::DoorOffice}, [] {
             SoundsManager::PlayEffect(SoundFx::MetalMechanism1);
             // Read once before anything changes, since sprites and progress go by the old state
             // and the flag is flipped last. With open true, the closed grid fades in, the return
             // entry is added and the flag becomes false.
             const bool open = Flag(Keys::DoOpenDoorOffice);
             Tools::FadeInSprite(open ? kGridClose : kGridOpen, PrefsKeys::SceneElements);
             Tools::FadeOutSprite(open ? kGridOpen : kGridClose);
             if (open) {
                 Tools::AddReturnProgressPref(Keys::DoOpenDoorOffice);
             } else {
                 Tools::AddProgressPref(Keys::DoOpenDoorOffice, 1.0f);
                 Tools::RemoveReturnProgressPref(Keys::DoOpenDoorOffice);
             }
             SetFlag(Keys::DoOpenDoorOffice, !open);
         }},
        {{B::Key}, {B::DoorOffice}, Saying("key.does.not.fit")},
        {{B::Key}, {B::Trashcan}, Saying("key.in.wrong.trashcan")},
        {{B::ShreddedPapers}, {B::Trashcan}, Saying("papers.in.trashcan")},
        {{B::Passport}, {B::Trashcan}, Saying("passport.in.trashcan")},
    });
}
