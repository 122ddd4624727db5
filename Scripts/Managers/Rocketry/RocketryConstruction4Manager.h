/*
 * Declares the fourth floor for the base class: Floor() places it against the scaffold, and
 * OwnItems() lists the rod, so the shared rules don't turn it away from this ground.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryConstructionBaseManager.h"

// The fourth floor: the pile of rods.
class RocketryConstruction4Manager : public RocketryConstructionBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    int Floor() const override { return 4; }
    std::vector<std::string> OwnItems() const override { return {R::Rod}; }

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpRod();
    void Downstairs();
    void Upstairs();
};
