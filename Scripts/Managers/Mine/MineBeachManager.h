#pragma once

#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Engine/Vector3.h"
#include "Scripts/Managers/Mine/MineBaseManager.h"

// The beach between the parking and the cliff foot: the tourists under their umbrella with the
// camera, the gull on the fish, the screwed-in pikes, the locked cabin with the oxygen tank and
// the rope hanging down the cliff. Gulls cross the sky for as long as the room lasts.
class MineBeachManager : public MineBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> woman, man, seagull, seagullFly;
    std::string seagullTemplate, seagullTemplateBig, seagullTemplateTourist;  // template paths

    std::vector<Engine::Ref<Engine::GameObject>> seagulls;  // the attacking gulls alive
    bool flyTourists = false;
    bool cutSceneEnded = true;
    bool stopSeagull = false;
    bool opening = false;  // the cabin's door or padlock is moving

    void StartUp() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void Update() override;

    void PickUpFish();
    void FlySeagull();
    void PickUpCamera();
    void PickUpPikes();
    void PickUpOxygenTank();
    void ClickCabin();
    void Left();
    void Cliff();
    void ShowDialog();
    void CutScene();
    void MiddleCallback();
    void TimePassedEnd();
    void ExitWomanConversation();

    // A gull from `path` starting between the two heights; an attacking one dives at the tourists.
    void SpawnSeagull(const std::string& path, float low, float high, bool attacking);

private:
    struct Flight {
        Engine::Ref<Engine::GameObject> gull;
        Engine::Vector3 from, to;
        float duration = 3.0f;
        float time = 0.0f;
        bool attacking = false;
        bool diving = false;  // "attack-2" plays
    };
    std::vector<Flight> flights_;
    RoomCharacter womanState_, manState_, seagullState_;
    bool touristsThere_ = false;

    void StartCrossings();
    void FishScene();
    void BreakPadlock();
    Engine::Routine FlyToTourists();
};
