#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/NationalPark/NationalParkBaseManager.h"

// The hiking trail, reached by the map: the rocks, the bean pods and the rope stretched along
// the path (tapped, or cut with a blade).
class NationalParkTrailManager : public NationalParkBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpRocks();
    void PickUpPods();
    void PickUpRope();
    void Back();
    void ReturnRope();
};
