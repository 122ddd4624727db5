#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Mine/MineBaseManager.h"

// Zone C inside the mine: a dead end that holds the mission's collectible, the hat.
class MineZoneCManager : public MineBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool picked = false;  // the hat was taken during this visit

    void StartUp() override;
    void RestoreSceneState() override;

    void PickUpItem();
    void Back();
};
