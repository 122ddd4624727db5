#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Bank/BankBaseManager.h"

// The cashier hall and the mission's finish room: the tape and the letter opener, the fingerprint
// pad of the cashier door, the trashcan and the clock that follows the progress.
class BankCashierManager : public BankBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    std::vector<Engine::Ref<Engine::GameObject>> clocks;  // one per progress band, all inactive in the scene

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickSecurityPad();
    void ClickDoor();
    void ToNextScene();
    void ToParking();
    void PickUpScotchTape();
    void PickUpLetterOpener();
    void LostOnFingerPrint();
    void LostOnFingerPrintBroken();
    void CheckLost();
    // Shows the clock of the progress: at the start, and again whenever the progress moves in the room.
    void UpdateClock();
    void LateUpdate() override;

    // The clock of a progress percentage: 0 to 5.
    static int ClockOf(int percentage);

private:
    unsigned clockRevision_ = 0;  // the progress the clock shows
};
