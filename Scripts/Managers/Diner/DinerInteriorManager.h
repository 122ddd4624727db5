#pragma once

#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// Inside the diner: the waitress at the bar beside the cash register and the tips jar, the
// jukebox and the microphone that feeds the car-park speaker, and, once woken, the trucker. A
// spilt beer sends the waitress mopping, which frees the tips jar and the microphone.
class DinerInteriorManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> waitress;          // at the bar
    Engine::Ref<Engine::SkeletonAnimation> waitressCleaning;  // mopping
    Engine::Ref<Engine::SkeletonAnimation> trucker;
    // Copies of the mission's flags, taken at restore (the cut-scene refreshes the last one).
    bool jukeBoxOn = false;
    bool truckerWokenUp = false;
    bool waitressCleaningPref = false;
    std::string currentTalker;  // the character's object name, "" when nobody

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickWaitress();
    void ClickTrucker();
    void ClickWaitressCleaning();
    void ClickBeer();
    void ClickJukebox();
    void ClickCashRegister();
    void ClickMicrophone();
    void PickUpCash();
    void ToParking();

    // Dialog triggers and the cut-scene.
    void ShowWaitressOptions();
    void ExitWaitressConversation();
    void BuyBeer();
    void BuyPizza();
    void ShowTruckerOptions();
    void ExitTruckerConversation();
    void EndKeysDialog();
    void StartCutScene();
    void MiddleCallback();
    void TimePassedEnd();

    // The choices of "waitress.options" left out in the mission's present state.
    static std::vector<std::string> WaitressOptionsRemoved(bool truckerAwake);

private:
    void SpillBeer();
    void StartJukeBox();
    void GiveKeysToTrucker();
    void Tip();

    RoomCharacter waitressState_{{}, 4, 1};
    RoomCharacter truckerState_{{}, 4, 1};
    bool cutScenePending_ = false;  // the spill holds every tap until the time-passed panel ends
};
