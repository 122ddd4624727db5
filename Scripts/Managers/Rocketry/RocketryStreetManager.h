#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// The street in front of the flat's building: the hub to the flat, the alley, the building site,
// the garage and the city. A traffic cone stands there.
class RocketryStreetManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartAmbience() override { StartCityNight(); }
    void RestoreSceneState() override;
    void AfterRestore() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickCone();
    void Garage();
    void Flat();
    void Alley() { GoTo(Scenes::RocketryAlley, SoundFx::Footsteps); }
    void Construction() { GoTo(Scenes::RocketryConstruction1, SoundFx::Footsteps); }
    void ToCity();

private:
    void ToggleGarage();
};
