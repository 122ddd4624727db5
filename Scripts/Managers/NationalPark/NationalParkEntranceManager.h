#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/NationalPark/NationalParkBaseManager.h"

// The park's entrance, between the river and the bathroom area, and the finish room: the plate,
// the ranger who guards the side road (and can be killed) and the police scene.
class NationalParkEntranceManager : public NationalParkBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> ranger;

    void Update() override;
    bool MovesClouds() const override { return false; }
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickRanger();
    void ShowRangerOptions();
    void ExitRangerConversation();
    void PickUpPlate();
    void ClickSideRoad();
    void GoToEntrance();
    void Back();
    void CheckLost();

private:
    void KillRanger();
    RoomCharacter rangerState_{{}, 4, 1};
};
