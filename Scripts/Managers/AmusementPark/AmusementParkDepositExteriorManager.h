#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/AmusementPark/AmusementParkManager.h"

// The alley behind the storage building: the body at the start, the pliers, the faucet, the
// dumpster and the locked deposit door.
class AmusementParkDepositExteriorManager : public AmusementParkManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool fadingBody = false;  // the body's sprite fades after a pick-up
    bool opening = false;     // the dumpster lid fades

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpDeadBody();
    void PickUpPliers();
    void ClickDoor();
    void ClickTrashcan();
    void Back();
    void ToDeposit();

private:
    void ThrowBody();
    void LayBodyDown();
    void PinOnDoor(bool bended);
    void FillBucket();
    void ToLock();
};
