#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// The sewer under the rocketry club, where the boat lands from the canals; a ladder leads up
// through the club's manhole.
class RocketrySewerClubManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartAmbience() override { StartSewerLoop(); }
    void RestoreSceneState() override;
    void AfterRestore() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpBody();
    void Back();
    void ToClub();
};
