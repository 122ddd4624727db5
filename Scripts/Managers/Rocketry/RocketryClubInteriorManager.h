#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// The rocketry club's workshop, entered by the window: the rocket, its cargo trolley and a wrench.
class RocketryClubInteriorManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void RestoreSceneState() override;
    void AfterRestore() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpWrench() { PickUpItem(R::Wrench, true); }
    void PickUpCargo() { PickUpItem(R::Cargo, true); }
    void ClickDoorEntrance() { Shout("garage.locked"); }
    void ClickRocket() { Shout("club.interior.hit.rocket"); }
    void Entrance();
    void TestSite() { GoTo(Scenes::RocketryClubTestSite, SoundFx::Footsteps); }

private:
    void LoadRocket();
};
