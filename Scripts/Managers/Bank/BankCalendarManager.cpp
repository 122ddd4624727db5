/*
 * Answers clicks on two calendar months with a line chosen by PaperPuzzleDone, keeps no state of
 * its own and turns down every item used here.
 */
#include "Scripts/Managers/Bank/BankCalendarManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"

ENGINE_REGISTER_COMPONENT(BankCalendarManager);

void BankCalendarManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BankBaseManager>();
    t.Operation("ClickMay", &BankCalendarManager::ClickMay);
    t.Operation("ClickJune", &BankCalendarManager::ClickJune);
    t.Operation("Back", &BankCalendarManager::Back);
}

// Nothing to set up: the flag is read at each click, so the lines follow it without help from
// here.
void BankCalendarManager::RestoreSceneState() {}

void BankCalendarManager::ClickMay() {
    Shout(Flag(PrefsKeysBank::PaperPuzzleDone) ? "calendar.hit.may.date" : "first.day.may");
}

void BankCalendarManager::ClickJune() {
    Shout(Flag(PrefsKeysBank::PaperPuzzleDone) ? "calendar.hit.june.date" : "first.day.june");
}

void BankCalendarManager::Back() { Tools::LoadScene(Scenes::BankOffice); }

void BankCalendarManager::DoCombination(GridItem*, Interactable*) { CombinationFailed(); }
