#pragma once

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Sequence.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Bank/BankBaseManager.h"

// The office computer: a four-digit login and then the bank's client list, sorted by surname, each
// row with the number of its box.
class BankComputerManager : public BankBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr const char* CORRECT_LOGIN = "9130";
    static constexpr const char* NASH = "7160";
    static constexpr const char* AGENT = "0719";
    static constexpr const char* EMPTY_FIELD = "_ _ _ _";
    static constexpr int FIRST_BOX = 1000;

    Engine::Ref<Engine::GameObject> login;
    Engine::Ref<Engine::GameObject> error;
    Engine::Ref<Engine::GameObject> list;
    Engine::Ref<Engine::Text> password;
    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::GameObject> content;
    std::string currentPassword;
    Engine::Sequence blinkingSecuence;
    bool judging = false;  // a complete login is being answered: keys wait

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickPad(int num);
    void ClickCorrectItem();
    void Back();
    void UpdateField(const std::string& value);
    void BlinkLoading();
    void EndLoading();

    // "First Last" as "Last, First": the last word is the surname, a single word stays as it is.
    static std::string SurnameFirst(const std::string& name);

private:
    Engine::Routine ListRoutine();
    Engine::Routine ErrorRoutine(std::string code);
    void NumberRows();
};
