#pragma once

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The basement: the wood stove that heats the house through four pipes, its gauges, the shelves
// with the needle and the wool ball, and the gas mask on the washing machine.
class MansionBasementManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    std::vector<Engine::Ref<Engine::GameObject>> needles;  // the gauges, pipe order

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickStairs();
    void ClickStove();
    void PickUpGasMask();
    void PickUpNeedle();
    void PickUpWoolBall();

private:
    void LightStove();
};
