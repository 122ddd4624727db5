#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// Cabin 42, where the body lies: the bed blanket for the balcony, the kettle that boils the
// water for the sushi, the folding cabinet (a body hidden there is found), the cabin phone and,
// for collectors, the laundry ticket.
class CruiseThirdClassRoomManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool picking = false;  // the hot kettle is being taken
    bool opening = false;  // the cabinet folds

    void Start() override;
    bool PlaysProgressTune() const override { return true; }
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpBedBlanket();
    void PickUpKettle();
    void PickUpBody();
    void ClickCabinet();
    void ClickPhone();
    void ClickTicket();
    void Back();

private:
    void LayBodyBack(const GridItem* item);
    void PutKettleOnBase();
    void HideBodyInCabinet();
};
