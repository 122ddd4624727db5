#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// The first-class cabin: from its balcony the bed blanket hangs down to the cage deck as sheets,
// and the player climbs down them with the body.
class CruiseFirstClassRoomManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpCard();
    void PickUpDeadBody();
    void ClickBedBlanket();
    void Back();

private:
    void HangSheets();
    void ReturnCard();
};
