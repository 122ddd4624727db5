#pragma once

#include <array>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The lounge: the party, with five dancers, the DJ and the smoke machine; after midnight the
// guests asleep in the smoke. The Mansion's finish room, where a loss ends with the police.
class MansionLoungeManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> wind1, wind2, windStairs1, windStairs2;
    Engine::Ref<Engine::SkeletonAnimation> dancer1, dancer2, dancer3, dancer4, dancer5, dj, kissingCouple;
    Engine::Ref<Engine::GameObject> smoke1, smoke2;
    bool mistletoeUsed = false;  // as the last restore read it
    std::string characterTalking;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickSmokeMachine();
    void PickUpMatches();
    void ToStairs();
    void ClickVentilation();
    void HitMistletoe();
    void ClickSleepingDJ();
    void CheckLost();

    // The characters and the drugs.
    void ClickDancer1();
    void ClickDancer2();
    void ClickDancer3();
    void ClickDancer4();
    void ClickDancer5();
    void ClickDJ();
    void PickUpCigarettes();
    void ShowDancer1Options();
    void ShowDancer3Options();
    void ShowDancer5Options();
    void ShowDJOptions();
    void ShowGetDrugOptions();
    void GetDrugged();
    void MiddleCallback();
    void TimePassedEnd();
    void TriggerDruggedDialog();
    void DruggedLose();
    void DrugShout();
    void DrugShout2();
    void DoLose();
    void ExitDancerConversation();

private:
    // The first tap plays its first dialog, every later one its menu.
    void TalkFirstOrMenu(const std::string& name, const std::string& dialog, void (MansionLoungeManager::*menu)());
    void Talk(const std::string& name, const std::string& dialog);
    void StartSmoke(Engine::GameObject* cloud, int shortest);
    void SetBlur(bool on);

    // Dancers 1 to 5, the DJ and the kissing couple, in the order they move each frame.
    std::array<RoomCharacter, 7> people_;
    bool drugging_ = false;  // from the drugs until the loss
};
