#pragma once

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The lake behind the Swamp's cabin: the wheelbarrow, the dock and the river with its four
// crocodiles. The body thrown to them is the win; they leave the clothes floating, and the bloody
// mop is rinsed here.
class SwampLakeManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> coco1;
    Engine::Ref<Engine::SkeletonAnimation> coco2;
    Engine::Ref<Engine::SkeletonAnimation> coco3;
    Engine::Ref<Engine::SkeletonAnimation> coco4;
    Engine::Ref<Engine::SkeletonAnimation> bubbles;  // where the body sinks

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpWheelbarrow();
    void ReturnWheelbarrow();
    void PickUpClothes();
    void ClickRiver();
    void ToCabin();

private:
    void RinseMop();
    void ThrowBody();
    void StartCrocodile(Engine::Ref<Engine::SkeletonAnimation> coco);
    Engine::Routine Feeding();
};
