#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Mine/MineBaseManager.h"

// The collapse: a tunnel propped with wood and marked by a warning sign. The body laid in the
// wood, the oxygen tank set beside it and a blow of the mallet on the tank bring it down: the win.
class MineCollapseManager : public MineBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickWoods();
    void ClickSign();
    void ClickOxygenTank();
    void Back();
    void StartCutScene();
    void MiddleCallback();
    void TimePassedEnd();
    void PlayBoom();
    void PlaySoundRocksFalling();
    void RocksFallingEffect();

private:
    void Collapse();
};
