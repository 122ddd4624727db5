#pragma once

#include <string>

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/AmusementPark/AmusementParkManager.h"

// The fairground's hub and its first and finish room: the human cannon, the weight stand, the
// blanket, the roller coaster in the back, the way to the cannon's controls and the police scene.
class AmusementParkCanonManager : public AmusementParkManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> canon;
    Engine::Ref<Engine::SkeletonAnimation> rollerCoaster;
    bool bodyFired = false;               // the cannon fired during this visit
    bool animationCoasterOnGoing = false;  // a ride is playing
    bool moving = false;                   // the blanket is fading

    // Not while a loss is pending: the finish is on its way here.
    void StartAmbience() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpWeights();
    void PickUpBody();
    void ClickCanon();
    void ClickBlanket();
    void ClickDumbbell();
    void ClickCanonController();
    void Right();
    void ToDeposit();
    void ShootCanon();
    void BodyLanded();
    void ReturnWeights(const std::string& item);
    static bool HasAll10Weights() { return All10WeightsHeld(); }

private:
    void LoadBody();
    Engine::Routine RollerCoaster();
};
