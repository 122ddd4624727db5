#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Mine/MineBaseManager.h"

// The parking by the mine, first room and finish room: the car with the body in its trunk and the
// Mameluke inside, the trash can, the ways to the entrance and to the beach.
class MineParkingManager : public MineBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool openingTrunk = false;  // the trunk's fade runs

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickTrunk();
    void ClickCar();
    void PickUpMameluke();
    void PickUpDeadBody();
    void Left();
    void ToBeach();
    bool ShowBody();
    void CheckLost();
};
