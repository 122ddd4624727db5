#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/SkyTower/SkyTowerRoom.h"

// The bungee platform on floor 5: the attendant with the water, the harness, the coin
// binoculars and the edge. The mission is won here.
class SkyTowerBungeeManager : public SkyTowerRoom {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> attendant;
    bool talking = false;  // the player talks to the attendant

    void Start() override;
    void Update() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickAttendant();
    void ShowAttendantOptions();
    void ExitAttendantConversation();
    void ClickBungee();
    void GoToElevator();
    void GoToBinoculars();
    void DestroyAudio();

private:
    void FitBody();
    RoomCharacter attendant_;
};
