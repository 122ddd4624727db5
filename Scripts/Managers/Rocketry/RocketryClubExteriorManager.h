#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// The street in front of the rocketry club: a locked door, a window a ladder reaches, and the
// club's manhole. Carrying the body away from here toward the city is seen.
class RocketryClubExteriorManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartAmbience() override { StartCityNight(); }
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickDoor() { Shout("garage.locked"); }
    void ClickWindow();
    void PickUpLadder();
    void ToSewer();
    void ToCity();

private:
    void LeanLadder();
};
