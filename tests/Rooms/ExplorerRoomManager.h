#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// A room for the explorer's tests only (scene "ExplorerRoom", played as OilStation, whose item
// pairs it uses), with faults planted on purpose: the body thrown into the ocean wins; dropped on
// the railing it sticks there and then nothing wins or restarts (a dead end); the platform's lamp
// lights without a save (a restore difference); the barrel swallows the concrete block out of
// the briefcase (an item lost); the bomb ends the process (a crash).
class ExplorerRoomManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUp(const std::string& item);
    void LightLamp();
    void FeedBarrel();
    void Explode();
};
