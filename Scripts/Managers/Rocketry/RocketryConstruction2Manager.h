/*
 * Declares the second floor for the base class: Floor() is compared with the scaffold's position,
 * and OwnItems() names the ladder but not the rod, which therefore can't be put down here.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryConstructionBaseManager.h"

// The second floor: the ladder's home and a rod.
class RocketryConstruction2Manager : public RocketryConstructionBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    int Floor() const override { return 2; }
    std::vector<std::string> OwnItems() const override { return {R::Ladder}; }

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpLadder();
    void PickUpRod();
    void Downstairs();
    void Upstairs();
};
