#pragma once

#include <string>

#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The Swamp's cabin, its first room and its finish room: the body beside its blood, the mop, the
// fishing rod, the fireplace with its flames and the stuffed crocodile that hides the socks.
class SwampCabinManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool opening = false;  // a fade of the stuffed crocodile runs: taps on it wait
    bool picked = false;   // the socks were taken in this visit

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    using BaseManager::PickUpItem;
    void PickUpMop();
    void PickUpRod();
    void ReturnFishingRod();
    void ClickCrocodile();
    // Takes the socks from the crocodile's mouth.
    void PickUpItem();
    void ToRiver();
    // The move to the lake 3 s after the body went into the fire.
    void LoadLake();
    void CheckLost();

private:
    bool BodyAtItsPlace() const;
    bool SocksOnShow() const;
    void ShowHotspotHelp();
    void RestoreCrocodile();
    void MopBlood();
    void LoadBody();
    void UnloadBody();
    void BurnBody();
    void BurnClothes();
    void GoToLake();
    Engine::Routine Flames();
};
