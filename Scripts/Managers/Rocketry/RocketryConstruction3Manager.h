#pragma once

#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryConstructionBaseManager.h"

// The third floor, across from the flat's window: the ladder bridges the gap while the scaffold
// hangs here.
class RocketryConstruction3Manager : public RocketryConstructionBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    int Floor() const override { return 3; }
    std::vector<std::string> OwnItems() const override { return {}; }
    Engine::Ref<Engine::GameObject> tv;  // the flat's TV through its window
    bool picking = false;

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpLadderFromScaffold();
    void ClickFlat();
    void Downstairs();
    void Upstairs();
};
