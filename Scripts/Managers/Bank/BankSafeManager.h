#pragma once

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Bank/BankBaseManager.h"

// The close-up of the office safe: the stethoscope opens the ring puzzle; inside lie the passport
// and the deposit key. Closing it again once both are out earns an extra.
class BankSafeManager : public BankBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::GameObject> safeOpenBkg;
    Engine::Ref<Engine::GameObject> safeClosedBkg;

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void UseStethoscope();
    void OpenSafe();
    void PickUpPassport();
    void PickUpKey();
    void ClickSafe();
    void ClickSafeDoor();
    void ClickCombinationLock();
    void ClickHandle();
    void Back();

private:
    static bool PassportGone();
    static bool KeyGone();
    void ShowOpen(bool open);
};
