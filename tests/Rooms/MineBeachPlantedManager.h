#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Mine/MineBeachManager.h"

// Mine's beach with a repaired fault put back, for the explorer's tests: the pliers pull the
// pikes but leave their marker on (a new entry into the beach shows none). The pliers are in the
// briefcase from the first entry, so the fault is one use away.
class MineBeachPlantedManager : public MineBeachManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartUp() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
};
