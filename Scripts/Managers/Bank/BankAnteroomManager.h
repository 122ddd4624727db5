#pragma once

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Bank/BankBaseManager.h"

// The hall with the vault door and its keypad, the office grid and the ways to the meeting room,
// the office and the vault.
class BankAnteroomManager : public BankBaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool fadingDoor = false;  // the vault door's closing fade runs

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ToVault();
    void OpenVault();
    void ClickVaultDoor();
    void VaultDoorClosed();
    void ClickVaultPad();
    void ToMeetingRoom();
    void ToOffice();
    void Back();
};
