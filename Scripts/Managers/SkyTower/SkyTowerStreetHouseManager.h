#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/SkyTower/SkyTowerRoom.h"

// The street in front of the house: the locked car whose trunk holds the wheelchair.
class SkyTowerStreetHouseManager : public SkyTowerRoom {
public:
    static void Describe(Engine::TypeInfo& t);

    bool openingTrunk = false;  // a trunk fade runs

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickCar();
    void ClickTrunk();
    void ClickDoor();
    void ClickStreet();
    void ReturnWheelchair();
    // The wheelchair is carried, empty or with the body.
    static bool ContainsWheelchair();

private:
    void ToggleLock();
};
