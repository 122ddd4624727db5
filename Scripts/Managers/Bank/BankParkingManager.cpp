/*
 * Hands out the parking's four items and takes them back, and leads on to the car window and the
 * cashier. What has been taken is not stored here: RestoreSceneState infers it from the briefcase
 * and from flags that tell where an item ended up. DoCombination first lets PutBackAfterWin deal
 * with the item and tries its own rules only if that returns false.
 */
#include "Scripts/Managers/Bank/BankParkingManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"

ENGINE_REGISTER_COMPONENT(BankParkingManager);

namespace {
using Keys = PrefsKeysBank;
}  // namespace

void BankParkingManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BankBaseManager>();
    t.Operation("ClickCarWindow", &BankParkingManager::ClickCarWindow);
    t.Operation("PickUpFireExtinguisher", &BankParkingManager::PickUpFireExtinguisher);
    t.Operation("PickUpLime", &BankParkingManager::PickUpLime);
    t.Operation("PickUpScrewdriver", &BankParkingManager::PickUpScrewdriver);
    t.Operation("PickUpMirror", &BankParkingManager::PickUpMirror);
    t.Operation("ClickMirror", &BankParkingManager::ClickMirror);
    t.Operation("ClickCar", &BankParkingManager::ClickCar);
    t.Operation("ToCashier", &BankParkingManager::ToCashier);
}

void BankParkingManager::RestoreSceneState() {
    // The extinguisher's marker stays: the box answers every tap.
    if (Held(Bank::FireExtinguisher)) Tools::InitSpriteFadedOut(Bank::FireExtinguisher);
    // Lime that was used up on the body is gone as well, whether the coffer is still carried or
    // already stored, so holding Lime is only one of three cases.
    if (HeldAny({Bank::Lime, Bank::CofferLimeBody}) || Flag(Keys::BodyInSecurityBoxLime)) HideItem(Bank::Lime);
    // The mirror is away while held, taped or not, and also while it deflects the lasers. When
    // BankLaserManager::ClickMirror clears LasersBlocked it has just added CarMirror to the
    // briefcase, so the mirror does not reappear on the car.
    if (HeldAny({Bank::CarMirror, Bank::CarMirrorTaped}) || Flag(Keys::LasersBlocked)) HideItem(Bank::CarMirror);
    if (Held(Bank::Screwdriver)) HideItem(Bank::Screwdriver);
}

void BankParkingManager::ClickCarWindow() {
    // Once the cashier door is unlocked the window scene is closed to the player, also for the
    // tape, lime and powder rules, which all come through here.
    if (Flag(Keys::CashierDoorUnlocked)) return Shout("no.need.more.fingerprints");
    Tools::LoadScene(Scenes::BankCarWindow);
}

void BankParkingManager::PickUpFireExtinguisher() {
    // The box can still be tapped after the extinguisher is out, so the held case needs its own
    // answer.
    if (Held(Bank::FireExtinguisher)) return Shout("empty.box");
    PickUpItem(Bank::FireExtinguisher, true, false);
}

void BankParkingManager::PickUpLime() { PickUpItem(Bank::Lime, true, true); }
void BankParkingManager::PickUpScrewdriver() { PickUpItem(Bank::Screwdriver, true, true); }
void BankParkingManager::PickUpMirror() { PickUpItem(Bank::CarMirror, true, true); }
// The mounted mirror only comes off with the screwdriver.
void BankParkingManager::ClickMirror() { Shout("car.hit.mirror"); }
void BankParkingManager::ClickCar() { Shout("car.hit"); }
void BankParkingManager::ToCashier() { Tools::LoadScene(Scenes::BankCashier, SoundFx::Elevator); }

void BankParkingManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    // The screwdriver is not in this list, so even after the win it goes back only through its
    // rule for the parking floor.
    if (PutBackAfterWin(item1, {Bank::FireExtinguisher, Bank::Lime, Bank::CarMirror})) return;
    using B = Bank;
    // Makes the action that returns one item; it keeps a copy of the pointer, because the rule
    // runs after this call has ended.
    auto back = [this](const char* item) { return [this, item] { ReturnItem(item, true); }; };
    RunRules(item1->itemName, item2->gameObject()->name(), {
        {{B::ScotchTape}, {B::CarWindow}, [this] { ClickCarWindow(); }},
        {{B::Lime}, {B::CarWindow}, [this] {
             // Set before ClickCarWindow, which may load the window scene straight away; the
             // powder rule below keeps the same order.
             SetFlag(Keys::InitWithLime, true);
             ClickCarWindow();
         }},
        {{B::Screwdriver}, {B::FloorParking}, back(B::Screwdriver)},
        {{B::Screwdriver}, {B::CarMirror}, [this] { PickUpMirror(); }},
        {{B::LetterOpener}, {B::CarMirror}, Saying("use.letter.opener.on.car.mirror")},
        {{B::FireExtinguisher}, {B::CarMirror}, Saying("use.fire.extinguisher.on.car.mirror")},
        {{B::Screwdriver, B::LetterOpener}, {B::Lime}, Saying("should.pick.up.cal")},
        {{B::CarMirror}, {B::Car}, back(B::CarMirror)},
        {{B::Screwdriver, B::LetterOpener}, {B::Car}, Saying("dont.want.force.lock")},
        {{B::FireExtinguisher}, {B::Car}, Saying("dont.want.break.window")},
        {{B::WhitePowder}, {B::CarWindow}, [this] {
             SetFlag(Keys::InitWithPowder, true);
             ClickCarWindow();
         }},
        {{B::Lime}, {B::FloorParking, B::FireExtinguisherBox}, back(B::Lime)},
        {{B::FireExtinguisher}, {B::FireExtinguisherBox}, back(B::FireExtinguisher)},
    });
}
