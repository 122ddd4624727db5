#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Bank/BankBaseManager.h"

// The meeting room: the hard disk in the drawer, the stethoscope in the first-aid kit, the cutter and
// the cord on the table; after the win they come back here.
class BankMeetingRoomManager : public BankBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool opening = false;     // the drawer moves
    bool openingAid = false;  // the kit moves

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickFileCabinet();
    void ClickFirstAid();
    void PickUpHardDisk();
    void PickUpCutter();
    void PickUpStethoscope();
    void PickUpCord();
    void Back();
    void ReturnStethoscope();
    void ReturnCord();
    void ReturnDisk();
    void CloseDrawer();
};
