#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The backyard behind the kitchen: the lawn with the shovel, the woodpile, the pool and the
// locked shed that holds the chloroform.
class MansionBackyardManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void Start() override;
    void OnDestroy() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickStairs();
    void GoToKitchen();
    void PickUpShovel();
    void PickUpChloroform();
    void PickUpLog();

private:
    void OpenShed();
    void LockShed();
    void ReturnChloroform();
};
