#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Mine/MineBaseManager.h"

// The yard in front of the mine: the working excavator, the container, the pliers, the boss's
// office door and the mine's mouth. The pikes flatten the excavator's tyre, which yields the jack;
// worked under the container the jack fakes an earthquake and the miners come out.
class MineEntranceManager : public MineBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> miner1, miner2, miner3, bulldozer;

    bool stopBulldozer = false;
    bool movingJack = false, pickingUp = false, pickingPikes = false;
    bool down = true;                 // the jack's position during the earthquake
    bool earthquakeProgress = false;  // from the earthquake's start to the end of its time-passed screen

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void Update() override;

    void PickUpPliers();
    void ClickExcavator();
    void ClickPikes();
    void PickUpJackExcavator();
    void ClickJack();
    void Back();
    void ToMine();
    void Office();
    void MoveBulldozer();
    void FlatTire();
    void MiddleCallbackFlat();
    void TimePassedEndFlat();
    void TriggerBossWarning();
    void TriggerAlarm();
    void Cutscene();
    void MiddleCallback();
    void TimePassedEnd();
    void ExitMinerConversation();
    void ExitBossConversation();

private:
    RoomCharacter miner1State_, miner2State_, miner3State_;
    float timeBulldozer_ = 0.0f;
    bool animatingBulldozer_ = false;
    bool minersThere_ = false;

    void SetJack(bool raised);
    void JackBackUnderExcavator();
    void FlatTyre();
    Engine::Routine DoEarthquake();
    Engine::Routine PlayBeeps();
};
