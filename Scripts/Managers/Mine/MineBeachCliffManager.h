#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Mine/MineBaseManager.h"

// The cliff foot at the end of the beach: the body is tied to the rope hanging from the top, and
// the player climbs up the rope into the mine, which needs the Map.
class MineBeachCliffManager : public MineBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool tying = false;  // the body is being tied; the rope cannot be climbed meanwhile

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void TieBody();
    void PickUpDeadBody();
    void ClickRope();
    void ClickCliff();
    void Back();
};
