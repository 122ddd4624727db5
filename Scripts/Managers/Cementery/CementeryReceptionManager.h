#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cementery/CementeryBaseManager.h"

// The cemetery's reception, first room and finish room: the map on the table, a garbage bin, the
// path to the tool deposit and the way out to the burial grounds, which needs the map.
class CementeryReceptionManager : public CementeryBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpMap();
    void ReturnMap();
    void PickUpTrashcan();
    void GoToEntrance();
    void GoToDeposit();
    void CheckLost();
};
