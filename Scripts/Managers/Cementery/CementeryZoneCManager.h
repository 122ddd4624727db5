#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cementery/CementeryBaseZoneManager.h"

// Burial zone C: never watered; its fence has a loose pointed bar that only the wrench frees.
class CementeryZoneCManager : public CementeryBaseZoneManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpPointedBar();
    // A bare hand on the bar only gives a remark.
    void ClickPointedBar();
};
