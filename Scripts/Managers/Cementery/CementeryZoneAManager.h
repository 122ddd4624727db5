#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cementery/CementeryBaseZoneManager.h"

// Burial zone A, watered from the start while cable A is whole.
class CementeryZoneAManager : public CementeryBaseZoneManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartUp() override;
    void RestoreSceneState() override;
    // No item does anything here; once the mission is won every pair reaches the room, and it
    // still answers.
    void DoCombination(GridItem* item1, Interactable* item2) override;
};
