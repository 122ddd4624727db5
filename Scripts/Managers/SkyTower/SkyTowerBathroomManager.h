#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/SkyTower/SkyTowerRoom.h"

// Floor 6, behind the code: the toilet, the Mameluke on its hanger, the lift and the stairs.
class SkyTowerBathroomManager : public SkyTowerRoom {
public:
    static void Describe(Engine::TypeInfo& t);

    void Start() override;
    void OnDestroy() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpMameluke();
    void ClickBathroom();
    void ClickElevator();
    void ClickStairs();
    void ShowTimedScene();
    void MiddleCallback();
    void TimePassedEnd();

private:
    bool wentIn_ = false;  // the time-passed scene holds the taps
};
