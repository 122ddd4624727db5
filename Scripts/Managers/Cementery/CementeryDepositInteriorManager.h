#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cementery/CementeryBaseManager.h"

// Inside the tool deposit: shelves with the pliers and the adjustable wrench, and the electric box
// that opens onto the sprinklers' cables.
class CementeryDepositInteriorManager : public CementeryBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpPliers();
    void PickUpParrotKey();
    void ClickDoor();
    void ClickElectricBox();
};
