#pragma once

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Engine/Vector3.h"
#include "Scripts/Managers/BaseManager.h"

// The road works beside the diner: a worker who talks and a steamroller that drives back and
// forth. Once the crew has had its pizza it is gone on the next visit and leaves its shovel; the
// hole dug in the dirt takes the body, and the shovel covers it: the win.
class DinerRouteManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> worker;
    Engine::Ref<Engine::SkeletonAnimation> steamRoller;
    // The steamroller's two stops, in world units.
    Engine::Vector3 leftPos{4.58f, -1.24f, 0.0f};
    Engine::Vector3 rightPos{9.36f, -0.61f, 0.0f};
    bool inLeft = false;  // the steamroller stands at, or drives to, its left stop

    void Start() override;
    void Update() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpShovel();
    void ClickDirt();
    void ClickHole();
    void ClickDeadBody();
    void ClickSteamRoller();
    void ClickWorker();
    void ShowWorkerOptions();
    void ExitWorkerConversation();
    void ToParking();
    void EndRollerMove();

private:
    Engine::Routine SteamRollerRoutine();
    void MoveSteamRoller();
    void GivePizza();
    void DigHole();
    void BuryBody();
    void CoverBody();

    RoomCharacter worker_{{}, 4, 1};
    bool crewPresent_ = false;
};
