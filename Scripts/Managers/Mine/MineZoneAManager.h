#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Mine/MineBaseManager.h"

// Zone A inside the mine: a miner at work beside the toolbox with the mallet. The mallet is free
// once the miner has left (the fake earthquake), or once he is killed (loss 6).
class MineZoneAManager : public MineBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> worker;

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void Update() override;

    void HandleEvent(const std::string& name);
    void PickUpMallet();
    void ClickWorker();
    void ShowMinerOptions();
    void ExitMinerConversation();

private:
    RoomCharacter workerState_;
    bool workerThere_ = false;
};
