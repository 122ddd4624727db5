#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/SkyTower/SkyTowerRoom.h"
#include "Scripts/UI/WindowStack.h"

// The close view of the coin binoculars, a window over the platform: the gum traps a coin.
class SkyTowerBinocularsManager : public SkyTowerRoom {
public:
    static void Describe(Engine::TypeInfo& t);
    static inline const WindowShowing<SkyTowerBinocularsManager> Showing{};

    void Start() override;
    void OnDestroy() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickCoinSlot();
    void PickUpCoin();
    void Exit();
    void UseGumOnSlot();
};
