#pragma once

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/AmusementPark/AmusementParkManager.h"

// Inside the haunted-house ride: skeletons, three witches, pumpkins and the witches' pot, which
// dissolves the body once the ride is off and water and caustic soda are in. The mission's win.
class AmusementParkHountedHouseInteriorManager : public AmusementParkManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> skeletonBig, skeletonSmall, skeletonSmall2;
    Engine::Ref<Engine::SkeletonAnimation> witch1, witch2, witch3;
    Engine::Ref<Engine::SkeletonAnimation> pumpkins, pumpkins2, pumpkins3;
    int lastLaugh = -1;
    bool exit = false;

    void StartAmbience() override {}
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickPot();
    void PickUpBonesDeco();
    void ClickSkeleton();
    void ClickWitches();
    void ClickPumpkin();
    void Exit();
    void ProcessSuccess();

private:
    static bool RideRunning() { return !Flag(Keys::FakeVomitUsed); }
    // Whether the pot may be used now; else its reason is said.
    static bool PotReady();
    void PourSoda();
    void PourWater();
    void PutBodyIn();
    void LegsSunk(bool soda);
    Engine::Routine SkeletonEffect();
    Engine::Routine WitchLaugh();
};
