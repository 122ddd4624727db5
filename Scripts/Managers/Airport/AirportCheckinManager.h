#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The check-in counter: the airline worker with nothing to drink (the coffee sends the worker away
// and opens the counter's computer), the trolley rack that pays out a coin, the first-aid kit with
// the alcohol, the tourist credential and the tourist information desk.
class AirportCheckinManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> airlineWorker;
    bool avoidAnimations = false;  // the worker is gone
    bool opening = false;          // the kit's door is fading open or shut

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpCoin();
    void PickUpAlcohol();
    void PickUpCredential();
    void Back();
    void ClickFirstAid();
    void ClickCounter();
    void ClickAirlineWorker();
    void ShowAirlineWorkerOptions();
    void ExitAirlineWorkerConversation();
    void StartCutScene();
    void MiddleCallback();
    void TimePassedEnd();
    void ReturnAlcohol();

private:
    void GiveCoffee();
    void ReturnTrolley();
    void RemoveWorker();

    RoomCharacter worker_;
    bool cutScenePending_ = false;
};
