#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// The first-class corridor: a coin on the carpet, the cabin the restaurant's key card opens and a
// newlyweds' door.
class CruiseFirstClassCorridorManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickRoom();
    void PickUpCoin();
    void Back();
};
