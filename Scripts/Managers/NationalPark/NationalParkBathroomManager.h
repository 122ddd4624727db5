#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/NationalPark/NationalParkBaseManager.h"

// The area by the park's toilets: the map, the machete, the rake, the lawn mower's wheel, the
// trashcan with the bottle, the park sign and the far view that opens the travel map.
class NationalParkBathroomManager : public NationalParkBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool opening = false;  // the trashcan's lid is being swapped

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpMap();
    void PickUpRake();
    void PickUpMachete();
    void ClickTrashcan();
    void ClickFarAway();
    void ClickSign();
    void GoToEntrance();
    void ReturnMap();
};
