#pragma once

#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Mine/MineBaseManager.h"

// Zone B inside the mine: a rope hangs from a light bulb by some rocks.
class MineZoneBManager : public MineBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::GameObject> lightBulb;

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpRope();
    void Back();

private:
    void SetRopeOn(bool on);
};
