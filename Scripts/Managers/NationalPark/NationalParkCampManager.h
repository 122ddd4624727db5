#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/NationalPark/NationalParkBaseManager.h"

// The campsite by the lake, reached by the map: three campers who leave only at the sound of a
// rattle, then the knife, the cart, the backpack and the canoe, and the raft to fetch from the lake.
class NationalParkCampManager : public NationalParkBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::GameObject> smoke;
    Engine::Ref<Engine::SkeletonAnimation> camper1, camper2, camper3;
    std::string characterTalking;  // the talking camper's object name, "" when none

    void FixedUpdate() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickCamper1();
    void ClickCamper2();
    void ClickCamper3();
    void ShowCamperOptions();
    void ExitCamperConversation();
    void PickUpBackpack();
    void PickUpCart();
    void PickUpSwissArmyKnife();
    void PickUpCanoe();
    void ClickRaft();
    void Back();

    // The scare.
    void StartSnakeConversation();
    void ExitSnakeConversation1();
    void DelayedExitSnakeConversation();
    void ExitSnakeConversation2();
    void StartTimelapse();
    void MiddleCallback();
    void TimePassedEnd();

private:
    RoomCharacter& State(int index) { return campers_[index]; }
    Engine::SkeletonAnimation* Camper(int index) const;
    void Talk(int index, const std::string& dialog);
    void PickUpCampItem(const char* item);
    void Scare();
    void HideCampers();
    void AddBodyToKayak();
    void PutBodyInCanoe(const char* body, const char* backpack);
    void UnloadCanoe();
    void TryToGetRaft();

    RoomCharacter campers_[3] = {{{}, 4, 1}, {{}, 4, 1}, {{}, 4, 1}};
};
