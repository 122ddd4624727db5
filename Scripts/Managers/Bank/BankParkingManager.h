#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Bank/BankBaseManager.h"

// The underground parking, the mission's first room: the screwdriver, the extinguisher, the lime and
// the parked car whose mirror the screwdriver takes off.
class BankParkingManager : public BankBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickCarWindow();
    void PickUpFireExtinguisher();
    void PickUpLime();
    void PickUpScrewdriver();
    void PickUpMirror();
    void ClickMirror();
    void ClickCar();
    void ToCashier();
};
