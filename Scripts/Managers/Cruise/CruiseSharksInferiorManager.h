#pragma once

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// Under water, the lowered cage. With the bloody body behind an open door the shark eats it: the
// win, stored the moment the room is entered. Behind a closed door the shark swims past; without
// blood no shark comes. Fish shoals pass either way.
class CruiseSharksInferiorManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> shark;
    Engine::Ref<Engine::SkeletonAnimation> bubbles;  // the template the bubbles are copied from
    Engine::Ref<Engine::GameObject> sceneElements;
    Engine::Ref<Engine::GameObject> shoalUp;
    Engine::Ref<Engine::GameObject> shoalUp2;
    Engine::Ref<Engine::GameObject> shoalDown;
    Engine::Ref<Engine::GameObject> shoalDown2;

    bool eating = false;  // the meal runs, from the win until its panel has gone

    void Start() override;
    void StartAmbience() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void OnDestroy() override;

    void ClickCage();
    void ClickDeadBody();
    void Back();

    // Called by name after a delay.
    void InvokeShout();
    void StartShoalUp();
    void StartShoalDown();
    void Snap2();
    void Snap3();
    void Snap4();
    void ShowBubble1();

    void MiddleCallback();
    void TimePassedEnd();
    void CreateBubble(float x, float y);

private:
    void EatBody();
    Engine::Routine SharkMeal();
    Engine::Routine SharkSwim();
    Engine::Routine ShowBubblesMovement();
    Engine::Routine ShowBubblesEating();
    void Swim(float depth, float x, float seconds);
    static void ShowAfterMeal(bool eaten);
};
