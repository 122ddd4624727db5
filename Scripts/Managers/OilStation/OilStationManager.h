#pragma once

#include <string>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The oil platform, the first mission's only room and its finish room. The body goes into the
// barrel with the concrete block and the barrel into the sea; while the tutorial runs, each of the
// player's actions here moves its overlay on by one step.
class OilStationManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpIronRod();
    void PickUpConcreteBlock();
    void PickUpDeadBody();
    void ClickBarrel();
    void PickUpBarrel();
    void CheckLost();

    // The tutorial's first message closed: its first step shows.
    void ResumeFirstStep();
    // The closing message of the win closed: the overlay comes back.
    void ShowTutorialAgain();

private:
    void PickUpAndAdvance(const std::string& item);
    void Throw(const std::string& dragged);
    void DropBodyInOcean();
    void PutBarrelDown();
    void PutBodyInBarrel();
    void OpenBarrel();
};
