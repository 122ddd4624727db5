#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// The ship's infirmary. The nurse guards the fridge with the blood bag, the shark's bait; it opens
// only once the restaurant has called her away.
class CruiseInfirmaryManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> nurse;
    RoomCharacter nurseCharacter;
    bool openingFridge = false;

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void Update() override;

    void ClickNurse();
    void ShowNurseOptions();
    void ExitNurseConversation();
    void ClickFridge();
    void PickUpBlood();
    void Back();

private:
    static bool NurseThere();
    // Still in the fridge: neither taken nor used on the body.
    static bool BloodInFridge();
    void KillNurse();
};
