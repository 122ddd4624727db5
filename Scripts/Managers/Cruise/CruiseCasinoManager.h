#pragma once

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// The casino: a slot machine under a security camera. With the camera blinded by the balloon, a
// coin on a thread plays until the machine pays; with the camera watching, the pull is loss 2.
class CruiseCasinoManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    // "rolling" cycles the reels turn before they stop.
    static constexpr int RollsBeforeStop = 5;

    Engine::Ref<Engine::SkeletonAnimation> slotMachine;
    int ct = 0;            // "rolling" cycles since the last stop
    bool loosing = false;  // the next stop shows "stop-loose"
    bool movingLever = false;

    void StartAmbience() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void OnDestroy() override;

    void ClickLever();
    void ClickSlotMachine();
    void ClickBalloon();
    void PickUpMoney();
    void PickUpCoinThread();
    void Back();

    Engine::Routine LeverEffect();
    void MiddleCallback();
    void TimePassedEnd();
    void PlaySound();

private:
    void ReelsCompleted(Engine::TrackEntry& entry);
    void LeverUp();
};
