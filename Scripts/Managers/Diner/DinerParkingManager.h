#pragma once

#include <string>

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The diner's car park, the mission's first room and its finish room: the truck with the sleeping
// trucker's cab and the locked back where the body lies, the speaker that carries the diner's
// microphone, a trashcan, two light signs, and the ways into the diner and onto the road.
class DinerParkingManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> lights1;
    Engine::Ref<Engine::SkeletonAnimation> lights2;
    bool opening = false;      // the trashcan lid fades
    bool openingDoor = false;  // the back door fades
    bool animating1 = false;   // a light sign plays an idle
    bool animating2 = false;

    void Start() override;
    void Update() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickTruck();
    void ClickSpeaker();
    void ClickTrashcan();
    void ClickFrontDoor();
    void PickUpKeys();
    void ClickBackDoor();
    void PickUpDeadBody();
    void ToDiner();
    void ToRoute();
    void CheckLost();
    void ReturnKeys();
    // The body lies in the truck's back: not carried, not in the hole, not in the trashcan.
    static bool BodyInside();

private:
    // Both ways out: a pending loss ends the mission, carrying the body or leaving it in the open
    // back is a loss, else the jukebox and microphone go off once the trucker woke.
    void Leave(const std::string& scene, bool carryingIsLoss, int carryingLoss);
    void ThrowBodyInTrashcan();
    void PlayLightIdle(Engine::SkeletonAnimation* sign, bool& animating);
};
