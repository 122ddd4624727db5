#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// The ship's main hall: the first and the finish room. The seller sells the tape recorder for the
// casino's money; the police scene of a lost mission plays here.
class CruiseMainHallManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> seller;
    RoomCharacter sellerCharacter;

    void StartAmbience() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void Update() override;

    void ClickSeller();
    void ShowSellerOptions();
    void ExitSellerConversation();
    void BuySoundRecorder();
    void ClickStand();
    void ToRestaurant();
    void ToTheatre();
    void ToInfirmary();
    void ToStairs();

    // The recorder was bought: held, in the suggestions box or thrown away later.
    static bool RecorderBought();

private:
    void KillSeller();
};
