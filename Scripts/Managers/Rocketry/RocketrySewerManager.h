#pragma once

#include <string>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// The sewer under the alley, where the body leaves by water: the boat goes on, is patched and
// pumped, the sand raises the water, the body lies on the boat. After the win it all comes back
// out in the reverse order. The water has two levels, each with its own copy of what floats.
class RocketrySewerManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartAmbience() override { StartSewerLoop(); }
    void RestoreSceneState() override;
    void AfterRestore() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    // The water, the boat, its patch and the body as the flags say.
    static void FadeInSceneStates();

    void ClickBoat();
    void ClickPatch();
    void PickUpBody();
    void PickUpSand();
    void ClickWater();
    void Back();
    void ToClub();

private:
    void PourSand();
    void LaunchBoat();
    void LayBody();
    void Patch();
    void Pump();
};
