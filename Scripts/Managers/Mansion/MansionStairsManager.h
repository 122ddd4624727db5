#pragma once

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The entrance hall, the Mansion's first room and its hub: the doors with their carrying rules,
// the mistletoe, the invitation, the pendulum clock and the midnight it strikes.
class MansionStairsManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> wind1, wind2, pendulum;
    Engine::Ref<Engine::GameObject> hours, minutes;

    void Start() override;
    void OnDestroy() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpMistletoe();
    void PickUpInvitation();
    void ClickStairs();
    void ClickBasement();
    void ClickKitchen();
    void ClickLounge();
    void ClickClock();
    void ClickVentilation();

    // The hall face's angle for a hand's value (1 to 12).
    static float FaceAngle(int value);

private:
    // The bells are ringing: the hall only answers "wait.for.bells".
    bool WaitForBells();
    Engine::Routine Midnight();
    bool bellsRinging_ = false;
};
