/*
 * Opens, empties and refills the meeting room's drawer and first-aid kit, and hands out the cutter
 * and the cord. FileCabinetOpen and FirstAidKitOpen hold the lasting state, while opening and
 * openingAid only shut out clicks during a fade. A click on either container opens it, takes what
 * lies inside or closes it, depending on the flags and on what is held. DoCombination brings items
 * back; the stethoscope and the disk are accepted only while their container is open.
 */
#include "Scripts/Managers/Bank/BankMeetingRoomManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(BankMeetingRoomManager);

namespace {
using Keys = PrefsKeysBank;
constexpr const char* kDrawerOpen = "DrawerOpen";
constexpr const char* kKitOpen = "FirstAidOpen";

void PlayTextile() { SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3}); }
}  // namespace

void BankMeetingRoomManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BankBaseManager>();
    t.Operation("ClickFileCabinet", &BankMeetingRoomManager::ClickFileCabinet);
    t.Operation("ClickFirstAid", &BankMeetingRoomManager::ClickFirstAid);
    t.Operation("PickUpHardDisk", &BankMeetingRoomManager::PickUpHardDisk);
    t.Operation("PickUpCutter", &BankMeetingRoomManager::PickUpCutter);
    t.Operation("PickUpStethoscope", &BankMeetingRoomManager::PickUpStethoscope);
    t.Operation("PickUpCord", &BankMeetingRoomManager::PickUpCord);
    t.Operation("Back", &BankMeetingRoomManager::Back);
    t.Operation("ReturnStethoscope", &BankMeetingRoomManager::ReturnStethoscope);
    t.Operation("ReturnCord", &BankMeetingRoomManager::ReturnCord);
    t.Operation("ReturnDisk", &BankMeetingRoomManager::ReturnDisk);
    t.Operation("CloseDrawer", &BankMeetingRoomManager::CloseDrawer);
}

void BankMeetingRoomManager::RestoreSceneState() {
    // A closed kit hides both its open picture and the stethoscope inside; an open one hides the
    // stethoscope alone, and only if the player holds it.
    if (!Flag(Keys::FirstAidKitOpen)) {
        Tools::InitSpriteFadedOut(kKitOpen);
        Tools::InitSpriteFadedOut(Bank::Stethoscope);
    } else if (Held(Bank::Stethoscope)) {
        Tools::InitSpriteFadedOut(Bank::Stethoscope);
    }
    if (!Flag(Keys::FileCabinetOpen)) Tools::InitSpriteFadedOut(kDrawerOpen);
    if (Held(Bank::Cutter)) HideItem(Bank::Cutter);
    // The cord counts as taken in any of its three forms. Testing Cord alone would show it here
    // again while the player carries CordOpen or CordMagnet.
    if (HeldAny({Bank::Cord, Bank::CordOpen, Bank::CordMagnet})) HideItem(Bank::Cord);
    if (!Flag(Keys::VaultDoorOpen)) Tools::InitSpriteFadedOut("OpenVault");
    if (!Flag(Keys::DoOpenDoorOffice)) Tools::InitSpriteFadedOut("OpenGrid");
}

void BankMeetingRoomManager::ClickFileCabinet() {
    if (opening) return;
    const bool open = Flag(Keys::FileCabinetOpen);
    // Blocks further clicks until the fade's callback clears it; each path below that starts no
    // fade has to clear it by hand.
    opening = true;
    if (!open) {
        SoundsManager::PlayEffect(SoundFx::DrawerOpen);
        SetActive(kDrawerOpen, PrefsKeys::SceneElements, true);
        Tools::FadeInSprite(Engine::GameObject::FindGlobal(kDrawerOpen), General::FadeSpeed,
                            Engine::BindTo(this, [this] { opening = false; }));
        SetFlag(Keys::FileCabinetOpen, true);
        return;
    }
    // After the win an open drawer can be closed with the disk back inside, once the magnet is in
    // place and the tape erased. With Success set but VidecasetteErased clear, tidied is false,
    // and a click takes the disk out again instead.
    const bool tidied = Flag(PrefsKeys::Success) && !Flag(Keys::MagnetRemoved) && Flag(Keys::VidecasetteErased);
    if (Held(Bank::HardDisk) || tidied) {
        CloseDrawer();
        SetFlag(Keys::FileCabinetOpen, false);
        return;
    }
    // No fade runs on this path, so nothing else would reset the guard and the drawer would ignore
    // every later click.
    opening = false;
    PickUpHardDisk();
}

// Clears opening when the fade ends, but neither sets it nor touches FileCabinetOpen:
// ClickFileCabinet does both around the call.
void BankMeetingRoomManager::CloseDrawer() {
    SoundsManager::PlayEffect(SoundFx::DrawerClose);
    Tools::FadeOutSprite(kDrawerOpen, General::FadeSpeed, Engine::BindTo(this, [this] { opening = false; }));
}

void BankMeetingRoomManager::ClickFirstAid() {
    if (openingAid) return;
    const bool open = Flag(Keys::FirstAidKitOpen);
    openingAid = true;
    auto done = Engine::BindTo(this, [this] { openingAid = false; });
    if (!open) {
        SoundsManager::PlayEffect(SoundFx::DoorMetalOpen);
        SetActive(kKitOpen, PrefsKeys::SceneElements, true);
        Tools::FadeInSprite(Engine::GameObject::FindGlobal(kKitOpen), General::FadeSpeed, done);
        // The stethoscope appears with the opened kit only if it is not in the briefcase already.
        if (!Held(Bank::Stethoscope)) Tools::FadeInSprite(Bank::Stethoscope, PrefsKeys::Items);
        SetFlag(Keys::FirstAidKitOpen, true);
        return;
    }
    // Before the win a click on the open kit takes the stethoscope first, and only the next click
    // closes the kit. After the win it closes at once, with the returned stethoscope inside.
    if (!Flag(PrefsKeys::Success) && !Held(Bank::Stethoscope)) {
        PickUpStethoscope();
        openingAid = false;
        return;
    }
    SoundsManager::PlayEffect(SoundFx::DoorMetalClose);
    Tools::FadeOutSprite(kKitOpen, General::FadeSpeed, done);
    Tools::FadeOutSprite(Bank::Stethoscope);
    SetFlag(Keys::FirstAidKitOpen, false);
}

// The last argument is false for the disk and true for the other three: the cabinet has to go on
// answering clicks once the disk is out, since ClickFileCabinet then closes the drawer.
void BankMeetingRoomManager::PickUpHardDisk() { PickUpItem(Bank::HardDisk, true, false); }
void BankMeetingRoomManager::PickUpCutter() { PickUpItem(Bank::Cutter, true, true); }
void BankMeetingRoomManager::PickUpStethoscope() { PickUpItem(Bank::Stethoscope, true, true); }
void BankMeetingRoomManager::PickUpCord() { PickUpItem(Bank::Cord, true, true); }
void BankMeetingRoomManager::Back() { Tools::LoadScene(Scenes::BankAnteroom, SoundFx::Footsteps); }

void BankMeetingRoomManager::ReturnStethoscope() {
    if (!Flag(Keys::FirstAidKitOpen)) return Shout("cabinet.closed");
    HUD::Instance()->RemoveItem(Bank::Stethoscope);
    Tools::FadeInSprite(Bank::Stethoscope, PrefsKeys::Items);
    Tools::AddReturnProgressPref(Bank::Stethoscope);
    PlayTextile();
}

// The cut cord goes back as the cord.
void BankMeetingRoomManager::ReturnCord() {
    PlayTextile();
    // CordOpen leaves the briefcase, but sprite and return progress are those of Cord. This path
    // bypasses ReturnItem, which the uncut cord uses, so each part is put back by hand, the marker
    // included.
    HUD::Instance()->RemoveItem(Bank::CordOpen);
    Tools::FadeInSprite(Bank::Cord, PrefsKeys::Items);
    Tools::AddReturnProgressPref(Bank::Cord);
    SetActive("CordSpot", PrefsKeys::Spotlights, true);
}

// The disk has no sprite of its own: it lies in the open drawer.
void BankMeetingRoomManager::ReturnDisk() {
    // Both refusals come before RemoveItem, so the player keeps the disk until the drawer is open
    // and the magnet is no longer held.
    if (!Flag(Keys::FileCabinetOpen)) return Shout("cabinet.closed");
    if (Held(Bank::Magnet)) return Shout("should.put.magnet.back");
    PlayTextile();
    HUD::Instance()->RemoveItem(Bank::HardDisk);
    Tools::AddReturnProgressPref(Bank::HardDisk);
}

void BankMeetingRoomManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    using B = Bank;
    const std::string item = item1->itemName;
    // After the win these four items go back whatever they are used on. The uncut cord is not
    // among them: it still needs the table or the extender, as in the rules below.
    if (Flag(PrefsKeys::Success)) {
        if (item == B::Cutter) return ReturnItem(B::Cutter, true);
        if (item == B::Stethoscope) return ReturnStethoscope();
        if (item == B::CordOpen) return ReturnCord();
        if (item == B::HardDisk) return ReturnDisk();
    }
    RunRules(item, item2->gameObject()->name(), {
        {{B::HardDisk}, {B::FileCabinet}, [this] { ReturnDisk(); }},
        {{B::Cutter}, {B::MeetingTable}, [this] { ReturnItem(B::Cutter, true); }},
        {{B::Cord}, {B::MeetingTable, B::Extender}, [this] { ReturnItem(B::Cord, true); }},
        {{B::CordOpen}, {B::MeetingTable, B::Extender}, [this] { ReturnCord(); }},
        {{B::Stethoscope}, {B::FirstAid}, [this] { ReturnStethoscope(); }},
    });
}
