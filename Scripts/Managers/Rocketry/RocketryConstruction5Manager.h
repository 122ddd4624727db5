#pragma once

#include <string>
#include <vector>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryConstructionBaseManager.h"

// The top floor: the glue and the sand, which leaves only in the scaffold.
class RocketryConstruction5Manager : public RocketryConstructionBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    int Floor() const override { return 5; }
    std::vector<std::string> OwnItems() const override { return {R::Sand, R::Glue}; }
    bool picking = false;      // the floor's sand fades
    bool pickingsand = false;  // the sand in the scaffold fades

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpSand();
    void PickUpGlue();
    void PickUpScaffoldSand();
    void Downstairs();
};
