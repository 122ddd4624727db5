#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Bank/BankBaseManager.h"

// The close-up of the vault keypad: the date from the shredded papers opens the vault, and three
// wrong codes in one visit lose the mission. Nothing of a visit is stored.
class BankVaultPadManager : public BankBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* CODE_CORRECT = "752522";
    static constexpr const char* CODE_CORRECT_2 = "536610";

    Engine::Ref<Engine::GameObject> redButton;
    Engine::Ref<Engine::GameObject> greenButton;
    std::string code;    // the digits typed so far
    int wrong = 0;       // wrong codes in this visit
    bool judged = false; // a result shows: keys wait until it is over

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickNum(int n);
    void TurnOffButton();
    void Back();
    void LostOnVaultAttempt();

    static bool IsCorrect(const std::string& code);
};
