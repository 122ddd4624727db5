#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/SkyTower/SkyTowerRoom.h"

// The house where the body lies: the mission's first room and the finish room of loss 1. The
// tickets, the laxative, the hanger, the string and the wrench are found here.
class SkyTowerHouseManager : public SkyTowerRoom {
public:
    static void Describe(Engine::TypeInfo& t);

    bool opening = false;  // a drawer fade runs

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpDeadBody();
    void PickUpTickets();
    void PickUpLaxative();
    void PickUpHanger();
    void PickUpString();
    void ClickDrawer();
    void Exit();
    void CheckLost();

private:
    void PickUpWrench();
    void ReturnWrench();
    void LayBodyDown();
    static bool WrenchInDrawer();
};
