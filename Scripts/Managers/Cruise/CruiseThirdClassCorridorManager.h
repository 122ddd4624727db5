#pragma once

#include <string>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// The third-class corridor: cabin 41, cabin 42 with the body, a third door, and the place where
// room service leaves its cart. The body leaves here only inside the cart, and only upstairs.
class CruiseThirdClassCorridorManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickRoomService();
    void OpenDoor();
    void Back();
    void ToFirstClass();

    // The cabin the third-class card opens; empty while it is blank.
    static std::string CardNumber();

private:
    void UseCardOnRoom1();
    void UseCardOnRoom2();
    void ParkCart();
    void PutBodyInCart();
};
