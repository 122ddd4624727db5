#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cementery/CementeryBaseManager.h"

// Outside the tool deposit: a gardener sleeps by the gravel in front of the locked door, the keys
// lie on a wheelbarrow. Each step on the bare gravel wakes him for a moment; ten in one stay lose.
class CementeryDepositExteriorManager : public CementeryBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr int kWakesToLose = 10;

    Engine::Ref<Engine::SkeletonAnimation> caretaker;  // the sleeping gardener
    int wokeUpTimes = 0;                              // wakes during this stay

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickDoor();
    void ClickKeys();
    void PickUpCarpet();
    void ClickGravel();
    void ClickGardner();
    void GoToReception();
    void ReturnKeys();
    void GardnerGrunch();
    void CheckGardnerWokenUp();
    void ExitGardnerConversation();

private:
    // A step on the bare gravel: a grunt, then a counted wake.
    void NoisyStep();
    void KillGardner();
};
