/*
 * Shows or hides a fingerprint on a car window according to FingerprintsFound, which
 * UsePowderOnWindow sets. Lime and powder reach their methods by two ways: through DoCombination
 * when used here, or through the InitWith flags that RestoreSceneState consumes on entry. Tape
 * used on the print then yields the item that BankCashierManager accepts at its door.
 */
#include "Scripts/Managers/Bank/BankCarWindowManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(BankCarWindowManager);

namespace {
using Keys = PrefsKeysBank;
constexpr const char* kFingerprintsSpot = "FingerprintsSpot";
}  // namespace

void BankCarWindowManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BankBaseManager>();
    t.Operation("ClickWindow", &BankCarWindowManager::ClickWindow);
    t.Operation("ClickFingerprint", &BankCarWindowManager::ClickFingerprint);
    t.Operation("Back", &BankCarWindowManager::Back);
    t.Operation("UseLimeOnWindow", &BankCarWindowManager::UseLimeOnWindow);
    t.Operation("UsePowderOnWindow", &BankCarWindowManager::UsePowderOnWindow);
}

// What was used on the window in the parking carries over into the close-up.
void BankCarWindowManager::RestoreSceneState() {
    // Once found, the print stays as the scene shows it.
    if (Flag(Keys::FingerprintsFound)) return;
    // Hiding comes before the carried-over use, because UsePowderOnWindow fades this same sprite
    // in.
    Tools::InitSpriteFadedOut(Bank::Fingerprints);
    SetActive(kFingerprintsSpot, PrefsKeys::Spotlights, false);
    if (Flag(Keys::InitWithLime)) {
        // Cleared before the use, so it is played once and not at each entry. Lime goes first if
        // both flags are set.
        SetFlag(Keys::InitWithLime, false);
        UseLimeOnWindow();
    } else if (Flag(Keys::InitWithPowder)) {
        SetFlag(Keys::InitWithPowder, false);
        UsePowderOnWindow();
    }
}

void BankCarWindowManager::ClickWindow() { Shout("hit.window.generic"); }
void BankCarWindowManager::ClickFingerprint() { Shout("fingerprint.hit"); }
void BankCarWindowManager::Back() { Tools::LoadScene(Scenes::BankParking); }

void BankCarWindowManager::UseLimeOnWindow() {
    Shout(Flag(Keys::FingerprintsFound) ? "fingerprints.already.found" : "lime.use.on.window.generic");
}

void BankCarWindowManager::UsePowderOnWindow() {
    // The powder is taken here and not in the rule, since the entry path comes through this method
    // too.
    HUD::Instance()->RemoveItem(Bank::WhitePowder);
    Tools::FadeInSprite(Bank::Fingerprints, PrefsKeys::SceneElements);
    SetActive(kFingerprintsSpot, PrefsKeys::Spotlights, true);
    SetProgressFlag(Keys::FingerprintsFound, 1.0f);
    Shout("comment.on.fingerprints.window");
}

void BankCarWindowManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    using B = Bank;
    RunRules(item1->itemName, item2->gameObject()->name(), {
        {{B::ScotchTape}, {B::Fingerprints}, [] {
             // The cashier door uses up the lifted print, so Held alone would let the tape lift
             // another after the door is unlocked. The second test keeps the player from holding
             // two.
             if (Flag(Keys::CashierDoorUnlocked)) return Shout("fingerprints.already.found");
             if (Held(B::FingerprintOnTape)) return Shout("use.fingerprint.on.tape.on.fingerprint");
             HUD::Instance()->AddItem(B::FingerprintOnTape, true, true, false);
         }},
        {{B::FingerprintOnTape}, {B::Fingerprints}, Saying("use.fingerprint.on.tape.on.fingerprint")},
        {{B::ScotchTape}, {B::CarWindow}, [] {
             Shout(Flag(Keys::FingerprintsFound) ? "scotch.tape.should.use.on.print" : "scotch.tape.use.on.window.generic");
         }},
        {{B::Lime}, {B::CarWindow}, [this] { UseLimeOnWindow(); }},
        {{B::FireExtinguisher}, {B::CarWindow}, Saying("use.fire.extinguisher.on.car.window")},
        {{B::WhitePowder}, {B::CarWindow}, [this] { UsePowderOnWindow(); }},
    });
}
