#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// The garage behind the street's door: the deflated boat, the chemical lights, and a car whose
// trunk hides the nitrous bottle. A body in the open trunk is found, unless taken out again.
class RocketryGarageManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool openingTrunk = false;  // the trunk fades

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    bool ShowBody() const { return Flag(Keys::BodyInTrunk); }
    void ClickTrunk();
    void ReturnLights();
    void ClickDeadBody();
    void PickUpBoat() { PickUpItem(R::Boat, true); }
    void PickUpLights() { PickUpItem(R::ChemicalLights, true); }
    void ClickCar() { Shout("garage.hit.car"); }
    void ClickBicycle() { Shout("garage.hit.bicycle"); }
    void ClickMotorcycle() { Shout("garage.hit.motorcycle"); }
    void Back() { GoTo(Scenes::RocketryStreet, SoundFx::Footsteps); }

private:
    void BodyIntoTrunk();
    bool NOSInTrunk() const { return !Held(R::NOS) && !Flag(Keys::NOSUsed); }
};
