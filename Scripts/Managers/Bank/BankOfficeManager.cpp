/*
 * Runs the office in two states, barred and open, told apart by DoOpenDoorOffice. While it is
 * unset, most clicks on the things inside end in a remark; the keys are drawn out with CordMagnet,
 * and using them on the lock calls OpenDoor, which sets the flag and swaps the barred picture for
 * the open one. RestoreSceneState builds the same two pictures from the flags, so it and OpenDoor
 * have to agree. The computer, the safe and the calendar lead to scenes of their own, and the
 * shredder opens a paper puzzle over this one.
 */
#include "Scripts/Managers/Bank/BankOfficeManager.h"

#include <array>
#include <utility>

#include "Scripts/UI/TemplateInstance.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Bank/PaperModal.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(BankOfficeManager);

namespace {
using Keys = PrefsKeysBank;

// What the grid hides, each with its marker: first those under "SceneElements", then "Shouts".
constexpr std::array<std::pair<const char*, const char*>, 10> kOpenOffice{{
    {"Computer", PrefsKeys::SceneElements}, {"Calendar", PrefsKeys::SceneElements},
    {"SecurityMonitor", PrefsKeys::SceneElements}, {"ShredderMachine", PrefsKeys::SceneElements},
    {"Safe", PrefsKeys::SceneElements}, {"OfficeChair", PrefsKeys::SceneElements}, {"VCR", PrefsKeys::SceneElements},
    {"FileCabinet", PrefsKeys::Shouts}, {"Camera", PrefsKeys::Shouts}, {"Photographs", PrefsKeys::Shouts},
}};
// Counterpart of the list above: these objects belong to the barred office. OpenDoor names them
// again itself because it fades out "Bars" and switches off the other three, so a new entry has to
// be added there too.
constexpr std::array kClosedOffice{"Bars", "BackBars", "DoorLock", "DoorLockSpot"};
constexpr const char* kSafeOpen = "SafeOpen";
constexpr const char* kPapersTemplate = "Prefabs/Bank/Papers";

void ShowOpenOffice(bool shown) {
    for (const auto& [name, father] : kOpenOffice) {
        BankBaseManager::SetActive(name, father, shown);
        // The marker's name is the object's name with PrefsKeys::Spot appended, so the ten entries
        // make twenty calls, and an object and its marker must be renamed together.
        BankBaseManager::SetActive(std::string(name) + PrefsKeys::Spot, PrefsKeys::Spotlights, shown);
    }
}

// BankSafeManager has a test of the same name and condition; the two must stay alike, or the
// passport would show in one scene and be missing in the other.
bool PassportGone() { return BankBaseManager::Flag(Keys::PassportInSecurityBox) || BankBaseManager::Held(Bank::Passport); }
}  // namespace

void BankOfficeManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BankBaseManager>();
    t.Operation("ClickKeys", &BankOfficeManager::ClickKeys);
    t.Operation("PickUpKeys", &BankOfficeManager::PickUpKeys);
    t.Operation("OpenDoor", &BankOfficeManager::OpenDoor);
    t.Operation("PickUpDeadBody", &BankOfficeManager::PickUpDeadBody);
    t.Operation("ClickComputer", &BankOfficeManager::ClickComputer);
    t.Operation("ClickSafe", &BankOfficeManager::ClickSafe);
    t.Operation("ClickCalendar", &BankOfficeManager::ClickCalendar);
    t.Operation("ClickShredderMachine", &BankOfficeManager::ClickShredderMachine);
    t.Operation("ClickSecurityMonitor", &BankOfficeManager::ClickSecurityMonitor);
    t.Operation("ClickVCR", &BankOfficeManager::ClickVCR);
    t.Operation("ClickDoorHandle", &BankOfficeManager::ClickDoorHandle);
    t.Operation("ReturnKeys", &BankOfficeManager::ReturnKeys);
    t.Operation("Back", &BankOfficeManager::Back);
}

void BankOfficeManager::RestoreSceneState() {
    const bool open = Flag(Keys::DoOpenDoorOffice);
    // The body has left the chair if it lies in the security box, with or without lime, or is
    // carried in any of three forms. OpenDoor tests the same five conditions before it lights the
    // body's marker.
    if (Flag(Keys::BodyInSecurityBox) || Flag(Keys::BodyInSecurityBoxLime) ||
        HeldAny({Common::DeadBody, Bank::CofferBody, Bank::CofferLimeBody}))
        HideItem(Common::DeadBody);
    // SafeOpen alone is not enough: behind closed bars neither the open safe nor the passport is
    // shown.
    const bool safeOpen = Flag(Keys::SafeOpen) && open;
    if (!safeOpen) Tools::InitSpriteFadedOut(kSafeOpen);
    if (!safeOpen || PassportGone()) HideItem(Bank::Passport);
    if (Held(Bank::Keys)) HideItem(Bank::Keys);
    if (Held(Bank::ShreddedPapers)) Tools::InitSpriteFadedOut(Bank::ShreddedPapers);
    if (open) {
        for (const char* name : kClosedOffice) Tools::SetObjectInactive(name);
    } else {
        ShowOpenOffice(false);
    }
}

void BankOfficeManager::ClickKeys() {
    // This check guards the click only. The CordMagnet rule in DoCombination calls PickUpKeys
    // directly, which is how the keys are reached while the bars are still shut.
    if (!Flag(Keys::DoOpenDoorOffice)) return Shout("cant.reach.keys");
    PickUpKeys();
}

void BankOfficeManager::PickUpKeys() { PickUpItem(Bank::Keys, true, true); }

void BankOfficeManager::OpenDoor() {
    SetFlag(Keys::DoOpenDoorOffice, true);
    Tools::RemoveReturnProgressPref(Keys::DoOpenDoorOffice);
    Tools::AddProgressPref(Keys::DoOpenDoorOffice, 1.0f);
    SoundsManager::PlayEffect(SoundFx::MetalMechanism1);
    Tools::FadeOutSprite("Bars");
    for (const char* name : {"DoorLock", "BackBars", "DoorLockSpot"}) Tools::SetObjectInactive(name);
    // PickUpDeadBody does not ask whether the body is already gone, so its marker must stay dark
    // in that case.
    if (!HeldAny({Common::DeadBody, Bank::CofferBody, Bank::CofferLimeBody}) && !Flag(Keys::BodyInSecurityBox) &&
        !Flag(Keys::BodyInSecurityBoxLime))
        SetActive("DeadBodySpot", PrefsKeys::Spotlights, true);
    ShowOpenOffice(true);
    Tools::SetObjectInactive(kSafeOpen);
}

void BankOfficeManager::PickUpDeadBody() {
    if (!Flag(Keys::DoOpenDoorOffice)) return Shout("cant.reach");
    if (BriefcaseFull() || picking) return;
    if (!HUD::Instance()->AddItem(Common::DeadBody, true, true, false)) return;
    // Set only once AddItem has accepted the body. Set any earlier, a refusal would leave it true
    // with no fade to clear it, and the body could not be picked up afterwards.
    picking = true;
    Tools::FadeOutSprite(Common::DeadBody, true, General::Speed, Engine::BindTo(this, [this] { picking = false; }));
    SetActive("DeadBodySpot", PrefsKeys::Spotlights, false);
}

void BankOfficeManager::ClickComputer() { Tools::LoadScene(Scenes::BankComputer, SoundFx::Footsteps); }

void BankOfficeManager::ClickSafe() {
    if (!Flag(Keys::DoOpenDoorOffice)) return Shout("cant.reach");
    Tools::LoadScene(Scenes::BankSafe);
}

void BankOfficeManager::ClickCalendar() {
    if (!Flag(Keys::DoOpenDoorOffice)) return Shout("cant.reach");
    Tools::LoadScene(Scenes::BankCalendar);
}

void BankOfficeManager::ClickShredderMachine() {
    if (!Flag(Keys::DoOpenDoorOffice)) return Shout("cant.reach");
    // With the papers in the briefcase the click ends here, so the puzzle below can be reopened
    // only while they are still in the shredder.
    if (Held(Bank::ShreddedPapers)) return Shout("shredder.machine.empty");
    // The papers stay in the shredder when the briefcase refuses them; the puzzle opens all the same.
    PickUpItem(Bank::ShreddedPapers, true, false);
    // No puzzle after the win, and no second one on top of a modal that already exists.
    if (Flag(PrefsKeys::Success) || Engine::GameObject::FindGlobal(PaperModal::ObjectName)) return;
    auto* papers = InstantiateTemplate<PaperModal>(kPapersTemplate);
    if (!papers) return;
    // The callback is bound to the modal rather than to this manager, and closes that same modal.
    papers->Show(Engine::BindTo(papers, [paper = Engine::Ref<PaperModal>(papers)] { paper->Close(); }));
}

void BankOfficeManager::ClickSecurityMonitor() { Shout("office.hit.security.system"); }

void BankOfficeManager::ClickVCR() {
    if (!Flag(Keys::DoOpenDoorOffice)) return Shout("cant.reach");
    if (Held(Bank::Videocasette)) return Shout("VCR.empty");
    if (Flag(Keys::VidecasetteErased)) return Shout("leave.videocasete");
    // Tested ahead of the sound and the progress change, so that a full briefcase leaves the
    // return progress of the tape as it was.
    if (BriefcaseFull()) return;
    SoundsManager::PlayEffect(SoundFx::VCRInsert);
    // Undoes the AddReturnProgressPref that DoCombination makes when the tape is put back into the
    // VCR.
    Tools::RemoveReturnProgressPref(Bank::Videocasette);
    PickUpItem(Bank::Videocasette, true, false);
}

void BankOfficeManager::ClickDoorHandle() {}

void BankOfficeManager::ReturnKeys() {
    // The remark does not end the method: with the office still barred the keys are returned all
    // the same.
    if (!Flag(Keys::DoOpenDoorOffice)) Shout("throw.keys.back");
    ReturnItem(Bank::Keys, true);
}

void BankOfficeManager::Back() { Tools::LoadScene(Scenes::BankAnteroom, SoundFx::Footsteps); }

void BankOfficeManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    using B = Bank;
    const std::string item = item1->itemName;
    // After the win the keys and the shredded papers go back whatever they are used on; other
    // items still need a matching rule.
    if (Flag(PrefsKeys::Success)) {
        if (item == B::Keys) return ReturnKeys();
        if (item == B::ShreddedPapers) return ReturnItem(B::ShreddedPapers, true);
    }
    // Builds an action that picks its remark when it runs. CordOpen used on the keys gives
    // "use.cord.on.keys" while the office is barred and "does.not.work" once it is open.
    auto inOpenOffice = [](const char* remark) {
        return [remark] { Shout(Flag(Keys::DoOpenDoorOffice) ? "does.not.work" : remark); };
    };
    RunRules(item, item2->gameObject()->name(), {
        {{B::CordMagnet}, {B::Keys}, [this] { PickUpKeys(); }},
        {{Common::DeadBody}, {B::OfficeChair, B::OfficeTable}, [this] { ReturnBodyItem(Common::DeadBody, false); }},
        {{B::Keys}, {B::DoorLock}, [this] { OpenDoor(); }},
        {{B::Screwdriver, B::LetterOpener}, {B::DoorLock}, Saying("use.tool.on.keyhole")},
        {{B::Cord, B::CordOpen}, {B::Keys}, inOpenOffice("use.cord.on.keys")},
        {{B::Magnet}, {B::Keys}, inOpenOffice("use.magnet.on.keys")},
        {{B::Key}, {B::DoorLock}, Saying("key.does.not.fit")},
        {{B::Coffer}, {Common::DeadBody}, Saying("should.pick.up.body")},
        {{B::ShreddedPapers}, {B::ShredderMachine}, [this] { ReturnItem(B::ShreddedPapers, true); }},
        {{B::Stethoscope}, {B::Safe}, [] {
             // Carries the request into the next scene, so it has to be written before LoadScene:
             // BankSafeManager::RestoreSceneState reads the flag, clears it and calls
             // UseStethoscope.
             SetFlag(Keys::SafeWithStethoscope, true);
             Tools::LoadScene(Scenes::BankSafe);
         }},
        {{B::Passport}, {B::Safe}, Saying("keep.item.to.myself")},
        {{B::Key}, {B::Safe}, [] {
             Shout(Flag(PrefsKeys::Success) ? "should.throw.key.in.trashcan" : "keep.item.to.myself");
         }},
        {{B::Videocasette}, {B::VCR, B::SecurityMonitor}, [] {
             Tools::AddReturnProgressPref(B::Videocasette);
             HUD::Instance()->RemoveItem(B::Videocasette);
             SoundsManager::PlayEffect(SoundFx::VCRInsert);
         }},
        {{B::Keys}, {B::OfficeTable}, [this] { ReturnKeys(); }},
    });
}
