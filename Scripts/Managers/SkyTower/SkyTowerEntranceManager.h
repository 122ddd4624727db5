#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/SkyTower/SkyTowerRoom.h"

// The tower's hall: the guard with the metal detector before the lift, sixteen lockers, the
// water bucket and the trash can.
class SkyTowerEntranceManager : public SkyTowerRoom {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> guard;
    bool openingLocker = false;  // a locker fade runs

    void Start() override;
    void Update() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickGuard();
    void ShowGuardOptions();
    void ExitGuardConversation();
    void ExitGuardConversationMetalDetector();
    void ExitGuardConversationAndLose();
    void ClickTrashcan();
    void ClickWaterBucket();
    void PickUpWater();
    void ClickLocker(int num);
    void ClickElevator();
    void Back();
    void DelayedShout();

    // The guard stops the action (true), with his line.
    bool InvalidGuard();

private:
    void OpenLocker(int num);
    void ReturnGlasses();
    void KillGuard();
    RoomCharacter guard_;
};
