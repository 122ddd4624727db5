#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/SkyTower/SkyTowerRoom.h"

// The roof terrace with the bungee's winch; the balloons flown up from the street float here.
class SkyTowerTerraceManager : public SkyTowerRoom {
public:
    static void Describe(Engine::TypeInfo& t);

    bool returningWrench = false;  // the wrench is being hung back

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickBalloons();
    void ClickWinch();
    void GoToBathroom();

private:
    void PickUpWrench();
    void HangWrench();
    void BreakWinch();
};
