#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// Upstairs: the door of the room locked from the inside with its key in the keyhole, the framed
// diploma on the wall and the railing over the lounge.
class MansionHallwayManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool pickingUp = false;        // the diploma under the door is being taken
    bool pickingUpMistle = false;  // the mistletoe is being taken down

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickStairs();
    void ClickDoor();
    void PickUpDiploma();
    void PickUpDiplomaDoor();
    void PickUpMistletoe();

private:
    void SlideDiploma();
    void PushKey();
    void HangMistletoe();
    void ReturnFrame();
    void UseRoomKey();
};
