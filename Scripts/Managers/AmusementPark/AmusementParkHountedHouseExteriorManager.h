#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/AmusementPark/AmusementParkManager.h"

// The square in front of the haunted house: the ride's attendant, the dizzy man, Mickey with the
// pin, and the metal ball on the security cordon. The fake vomit clears them all away.
class AmusementParkHountedHouseExteriorManager : public AmusementParkManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> attendant;
    Engine::Ref<Engine::SkeletonAnimation> dizzyMan;
    Engine::Ref<Engine::SkeletonAnimation> mickey;
    RoomCharacter attendantCharacter;
    RoomCharacter dizzyCharacter;
    RoomCharacter mickeyCharacter;
    bool puking = false;

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void Update() override;

    void ClickDizzyMan();
    void ExitDizzyManConversation();
    void ClickMickey();
    void ShowMickeyOptions();
    void ExitMickeyConversation();
    void ClickAttendant();
    void ShowWitchAttendantOptions();
    void ExitWitchAttendantConversation();
    void ClickController();
    void PickUpBall();
    void Back();
    void ToHauntedHouse();
    void ToPad();
    void AddPin();
    void ThrowUp();
    void ShortCircuitEffect();
    void CutScene();
    void MiddleCallback();
    void TimePassedEnd();

private:
    void PlantVomit();
    void OilBall();
};
