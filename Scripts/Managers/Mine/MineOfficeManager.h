#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Mine/MineBaseManager.h"

// The boss's office: the boss, a jack he will not hand over, papers, a table and the map of the
// mine on the wall, which the camera turns into the Map item.
class MineOfficeManager : public MineBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> boss;

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void Update() override;

    void PickUpJack();
    void Back();
    void ClickMap();
    void ClickBoss();
    void ExitBossConversation();

private:
    RoomCharacter bossState_;
    bool bossThere_ = false;
    void TakePhoto();
};
