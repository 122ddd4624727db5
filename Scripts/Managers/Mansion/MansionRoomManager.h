#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The locked room: the body by the desk and the shed key in the candy bowl.
class MansionRoomManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> wind1, wind2;

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void GoToHallway();
    void PickUpDeadBody();
    void PickUpShedKey();
    void ClickVentilation();

private:
    void ReturnShedKey();
};
