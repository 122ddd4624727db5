#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Bank/BankBaseManager.h"

// The barred office: the keys fished through the bars open it; inside the computer, the calendar,
// the shredder, the safe, the VCR and the body.
class BankOfficeManager : public BankBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool picking = false;  // the body's pick-up fade runs

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickKeys();
    void PickUpKeys();
    void OpenDoor();
    void PickUpDeadBody();
    void ClickComputer();
    void ClickSafe();
    void ClickCalendar();
    void ClickShredderMachine();
    void ClickSecurityMonitor();
    void ClickVCR();
    void ClickDoorHandle();
    void ReturnKeys();
    void Back();
};
