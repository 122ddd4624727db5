#pragma once

#include <string>

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/AmusementPark/AmusementParkManager.h"

// The cannon's landing pad beside the haunted house: the boxes with the wool gloves and the
// silicone, and the padlocked oil barrel.
class AmusementParkPadManager : public AmusementParkManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool opening = false;  // the barrel lid fades

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpDeadBody();
    void PickUpSilicone();
    void PickUpWoolGloves();
    void ClickBarrel();
    void ClickPad();
    void Back();
    void ReturnWoolGloves(const std::string& item);

private:
    static bool BarrelLocked() { return Tools::GetPrefBool(Keys::BarrelLocked, true); }
    void FillOilCan();
    void ThrowBody();
    void PliersOnBarrel();
};
