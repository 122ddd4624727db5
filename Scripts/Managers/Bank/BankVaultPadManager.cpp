/*
 * Gathers digits until six are typed, then judges them: a right code saves the vault door as
 * solved and leaves the scene, a wrong one lights the red button and counts towards the loss. The
 * judged flag locks the keys while a result shows.
 */
#include "Scripts/Managers/Bank/BankVaultPadManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"

ENGINE_REGISTER_COMPONENT(BankVaultPadManager);

namespace {
using Keys = PrefsKeysBank;
constexpr size_t kCodeLength = 6;
constexpr int kWrongToLose = 3;

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void BankVaultPadManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BankBaseManager>();
    t.Field("redButton", &BankVaultPadManager::redButton);
    t.Field("greenButton", &BankVaultPadManager::greenButton);
    // ClickNum passes "Back" and "TurnOffButton" to Invoke as text, so a rename has to reach those
    // calls too.
    t.Operation("ClickNum", &BankVaultPadManager::ClickNum);
    t.Operation("TurnOffButton", &BankVaultPadManager::TurnOffButton);
    t.Operation("Back", &BankVaultPadManager::Back);
    t.Operation("LostOnVaultAttempt", &BankVaultPadManager::LostOnVaultAttempt);
}

void BankVaultPadManager::RestoreSceneState() {
    Show(redButton, false);
    Show(greenButton, false);
}

bool BankVaultPadManager::IsCorrect(const std::string& typed) { return typed == CODE_CORRECT || typed == CODE_CORRECT_2; }

// The first five digits are only stored; the sixth triggers the check.
void BankVaultPadManager::ClickNum(int n) {
    if (!Flag(Keys::PaperPuzzleDone)) return Shout("need.to.figure.out.some.clue");
    // While the light shows the last result, and once the mission is lost, keys do nothing.
    if (judged || Flag(PrefsKeys::Lost) || n < 0 || n > 9) return;
    SoundsManager::PlayEffect(SoundFx::KeyDown);
    code += std::to_string(n);
    if (code.size() != kCodeLength) return;
    // After a right code this is never reset, so the keys stay dead for the half second before
    // Back.
    judged = true;
    if (IsCorrect(code)) {
        Show(greenButton, true);
        SetProgressFlag(Keys::VaultDoorSolved, 1.0f);
        SoundsManager::PlayEffect(SoundFx::AccessOk);
        SetFlag(Keys::OpenVaultEffect, true);
        Invoke("Back", 0.5f);
        return;
    }
    SoundsManager::PlayEffect(SoundFx::AccessError);
    Show(redButton, true);
    Invoke("TurnOffButton", 1.0f);
    // The next try starts from an empty code, but wrong keeps counting: the third miss loses.
    code.clear();
    if (++wrong == kWrongToLose) LostOnVaultAttempt();
}

void BankVaultPadManager::TurnOffButton() {
    Show(redButton, false);
    judged = false;
}

void BankVaultPadManager::Back() { Tools::LoadScene(Scenes::BankAnteroom); }

void BankVaultPadManager::LostOnVaultAttempt() {
    LoseAtOnce(4);
    // Set after the loss, so that actions end up enabled.
    General::ActionsInactive = false;
}

void BankVaultPadManager::DoCombination(GridItem*, Interactable*) { CombinationFailed(); }
