#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// The city above the canals: 36 manholes, one per node of the maze ("Sewer1".."Sewer36"). A
// chemical light on a manhole lights the tunnels below that lead to its node.
class RocketryCityManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr int kStreetManhole = 30;
    static constexpr int kManholes = 36;

    void StartAmbience() override { StartCityNight(); }
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickSewer(int node);
    void GoToClub();
    void Back();
};
