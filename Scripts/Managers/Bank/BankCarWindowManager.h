#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Bank/BankBaseManager.h"

// The close-up of the car window, where the powder shows a fingerprint that the tape lifts.
class BankCarWindowManager : public BankBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickWindow();
    void ClickFingerprint();
    void Back();
    void UseLimeOnWindow();
    void UsePowderOnWindow();
};
