#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Bank/BankBaseManager.h"

// The corridor behind the cashier door, barred by laser beams that the extinguisher shows and the
// taped mirror turns aside.
class BankLaserManager : public BankBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool fading = false;  // the mirror's pick-up fade runs

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickLasers();
    void ToAnteroom();
    void Back();
    void ClickMirror();
    void MirrorTaken();
};
