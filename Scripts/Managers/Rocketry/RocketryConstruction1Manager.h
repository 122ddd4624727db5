#pragma once

#include <string>
#include <vector>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryConstructionBaseManager.h"

// The site's ground floor: the band, and the stairs down to the street.
class RocketryConstruction1Manager : public RocketryConstructionBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    int Floor() const override { return 1; }
    std::vector<std::string> OwnItems() const override { return {R::Band}; }

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpBand();
    void Downstairs();
    void Upstairs();
};
