#pragma once

#include <string>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/AmusementPark/AmusementParkManager.h"

// The close-up of the deposit door's lock; the bent pin opens its mechanism.
class AmusementParkLockManager : public AmusementParkManager {
public:
    static void Describe(Engine::TypeInfo& t);

    std::string modalTemplate = "Prefabs/AmusementPark/LockModal";

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickLock();
    void Back();
    void ShowMechanism();
};
