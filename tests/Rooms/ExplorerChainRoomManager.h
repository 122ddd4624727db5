#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// A room for the explorer's tests only (scene "ExplorerChainRoom", played as OilStation): the bell
// changes nothing a save or a player sees, but the room remembers it was rung; the trapdoor, opened
// once, logs an error, and the lever, pulled once, ends the process, when the bell rang before them
// in the same game. A search that tries each changing action on its state's restore does neither.
class ExplorerChainRoomManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void Start() override;
    void RestoreSceneState() override;

    void Ring();
    void Open();
    void Pull();

private:
    int rings_ = 0;
};
