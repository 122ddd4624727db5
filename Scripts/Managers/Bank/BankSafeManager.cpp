/*
 * Shows the safe open or closed and lets the player crack, empty and shut it. UseStethoscope
 * brings up the puzzle, which gets OpenSafe as its callback; OpenSafe reveals the contents, and
 * ClickSafeDoor shuts the safe once both are gone. After that SafeClosedOnce keeps the puzzle from
 * coming back. SafeOpen holds the lasting state, and ShowOpen only turns it into a picture.
 */
#include "Scripts/Managers/Bank/BankSafeManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Bank/SafePuzzleModal.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/UI/TemplateInstance.h"

ENGINE_REGISTER_COMPONENT(BankSafeManager);

namespace {
using Keys = PrefsKeysBank;
constexpr const char* kPuzzleTemplate = "Prefabs/Bank/SafePuzzle";

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    // A reference that yields no object is skipped, so a background left unset does no harm.
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void BankSafeManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BankBaseManager>();
    t.Field("safeOpenBkg", &BankSafeManager::safeOpenBkg);
    t.Field("safeClosedBkg", &BankSafeManager::safeClosedBkg);
    t.Operation("UseStethoscope", &BankSafeManager::UseStethoscope);
    t.Operation("OpenSafe", &BankSafeManager::OpenSafe);
    t.Operation("PickUpPassport", &BankSafeManager::PickUpPassport);
    t.Operation("PickUpKey", &BankSafeManager::PickUpKey);
    t.Operation("ClickSafe", &BankSafeManager::ClickSafe);
    t.Operation("ClickSafeDoor", &BankSafeManager::ClickSafeDoor);
    t.Operation("ClickCombinationLock", &BankSafeManager::ClickCombinationLock);
    t.Operation("ClickHandle", &BankSafeManager::ClickHandle);
    t.Operation("Back", &BankSafeManager::Back);
}

// Being held is not enough for either test: a passport in the security box or a key in the
// trashcan has left the briefcase but must not turn up in the safe again.
bool BankSafeManager::PassportGone() { return Held(Bank::Passport) || Flag(Keys::PassportInSecurityBox); }
bool BankSafeManager::KeyGone() { return Held(Bank::Key) || Flag(Keys::KeyInTrashcan); }

// Switches two opposite sets of objects and nothing else. Writing SafeOpen and showing or hiding
// the passport and the key are left to the callers.
void BankSafeManager::ShowOpen(bool open) {
    Show(safeOpenBkg, open);
    Show(safeClosedBkg, !open);
    SetActive("Close", PrefsKeys::Spotlights, !open);
    SetActive("CombinationLockSpot", PrefsKeys::Spotlights, !open);
    SetActive("HandleSpot", PrefsKeys::Spotlights, !open);
    SetActive("Open", PrefsKeys::SceneElements, open);
    SetActive("SafeDoor", PrefsKeys::SceneElements, open);
    SetActive("SafeDoorSpot", PrefsKeys::Spotlights, open);
}

void BankSafeManager::RestoreSceneState() {
    const bool open = Flag(Keys::SafeOpen);
    ShowOpen(open);
    if (!open || PassportGone()) HideItem(Bank::Passport);
    if (!open || KeyGone()) HideItem(Bank::Key);
    if (Flag(Keys::SafeWithStethoscope)) {
        // Cleared before use, so that the request left by the office scene works once and the next
        // visit does not start the puzzle by itself.
        SetFlag(Keys::SafeWithStethoscope, false);
        UseStethoscope();
    }
}

void BankSafeManager::UseStethoscope() {
    // Set even if the puzzle is then refused. From now on a plain click on the lock or the handle
    // comes here, with no need to use the stethoscope again.
    SetFlag(Keys::StethoscopeUsedInSafe, true);
    if (Flag(Keys::SafeClosedOnce)) return Shout("no.need.to.open.safe");
    // An existing puzzle is left alone, so repeated clicks do not stack a second one on it.
    if (Engine::GameObject::FindGlobal(SafePuzzleModal::ObjectName)) return;
    if (auto* puzzle = InstantiateTemplate<SafePuzzleModal>(kPuzzleTemplate))
        puzzle->Show(Engine::Bind(this, &BankSafeManager::OpenSafe));
}

void BankSafeManager::OpenSafe() {
    SoundsManager::PlayEffect(SoundFx::DoorCabinetOpen);
    ShowOpen(true);
    // Only what is still inside is faded in, each with its marker. With the passport held and the
    // key untouched, the key alone appears.
    if (!PassportGone()) {
        Tools::FadeInSprite(Bank::Passport, PrefsKeys::Items);
        SetActive("PassportSpot", PrefsKeys::Spotlights, true);
    }
    if (!KeyGone()) {
        Tools::FadeInSprite(Bank::Key, PrefsKeys::Items);
        SetActive("KeySpot", PrefsKeys::Spotlights, true);
    }
    SetFlag(Keys::SafeOpen, true);
    // Takes back the return progress that ClickSafeDoor adds under the same key.
    Tools::RemoveReturnProgressPref(Keys::SafeOpen);
}

void BankSafeManager::PickUpPassport() {
    if (BriefcaseFull()) return;
    // The marker stays lit and no remark is made when AddItem refuses, so the player can try
    // again.
    if (!HUD::Instance()->AddItem(Bank::Passport)) return;
    SetActive("PassportSpot", PrefsKeys::Spotlights, false);
    Shout("view.item.passport");
}

void BankSafeManager::PickUpKey() {
    if (BriefcaseFull()) return;
    SoundsManager::PlayEffect(SoundFx::Keys);
    if (!HUD::Instance()->AddItem(Bank::Key, true, false)) return;
    SetActive("KeySpot", PrefsKeys::Spotlights, false);
}

void BankSafeManager::ClickSafe() { Shout(Flag(Keys::SafeOpen) ? "hit.safe.open" : "hit.safe.closed"); }

void BankSafeManager::ClickSafeDoor() {
    // Either item left inside keeps the door open. Closing sets SafeClosedOnce, after which
    // UseStethoscope no longer offers the puzzle, so anything still in the safe would be out of
    // reach.
    if (!PassportGone() || !KeyGone()) return Shout("get.safe.staff");
    SoundsManager::PlayEffect(SoundFx::DoorCabinetClose);
    SetFlag(Keys::SafeOpen, false);
    SetFlag(Keys::SafeClosedOnce, true);
    Tools::AddReturnProgressPref(Keys::SafeOpen);
    ShowOpen(false);
}

void BankSafeManager::ClickCombinationLock() {
    if (Flag(Keys::StethoscopeUsedInSafe)) return UseStethoscope();
    Shout("hit.combination.lock");
}

void BankSafeManager::ClickHandle() {
    if (Flag(Keys::StethoscopeUsedInSafe)) return UseStethoscope();
    // Reached only if the stethoscope has not been used here, since the line above sends the other
    // case to UseStethoscope.
    Shout(Flag(Keys::SafeCracked) ? "no.need.to.open.safe" : "safe.hit.handle");
}

void BankSafeManager::Back() { Tools::LoadScene(Scenes::BankOffice); }

void BankSafeManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    using B = Bank;
    RunRules(item1->itemName, item2->gameObject()->name(), {
        {{B::Stethoscope}, {B::CombinationLock, B::Handle}, [this] { UseStethoscope(); }},
        {{B::Stethoscope}, {B::Safe}, [this] {
             // UseStethoscope does not look at SafeOpen; without this test the puzzle would come
             // up over a safe that is open and has not yet been shut.
             if (Flag(Keys::SafeOpen)) return Shout("safe.already.open");
             UseStethoscope();
         }},
        {{B::Key, B::Keys}, {B::CombinationLock}, Saying("use.key.on.combination.lock")},
        {{B::Key}, {B::Safe}, [] {
             Shout(Flag(PrefsKeys::Success) ? "should.throw.key.in.trashcan" : "keep.item.to.myself");
         }},
        {{B::Passport}, {B::Safe}, Saying("keep.item.to.myself")},
    });
}
