#pragma once

#include <string>

#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/NationalPark/NationalParkBaseManager.h"

// The river bank, first room: the body, the bamboo, the raft that carries the body downstream
// to the camp's lake, and the river that takes a body dropped into it for good.
class NationalParkRiverManager : public NationalParkBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool moving = false;  // a tap on the raft is being handled

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpDeadBody();
    void ClickRaft();
    void ClickRiver();
    void GoToEntrance();

private:
    void ReturnBamboo();
    void AddBodyToRaft();
    void PutBodyInGround();
    // The body with its backpack leaves it behind in the briefcase, in the same slot count.
    void LeaveBackpack(const char* body, const char* backpack, bool onRaft);
    Engine::Routine ShowBodyRiverFades();
    Engine::Routine ShowRaftRiverFades();
    Engine::Routine Drift(std::string name, int count);
};
