#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Bank/BankBaseManager.h"

// The vault's wall of deposit boxes. The deposit key opens the client's box; the coffer with the
// body and the lime goes back into it, and closing the box wins the mission.
class BankVaultManager : public BankBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr int CorrectBox = 1051;

    bool fading = false;     // the box opens
    bool movingDoor = false; // the box closes
    bool pickingUp = false;  // the coffer with the body is taken back

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickSecurityBox(int num);
    void OpenSecurityBox();
    void ClickDoorOpen();
    void PickUpCoffer();
    void Back();

private:
    static bool HoldsCoffer();
    void LeavePassport();
    Engine::Routine PassportRoutine();
    void PlaceCoffer(bool limed);
};
