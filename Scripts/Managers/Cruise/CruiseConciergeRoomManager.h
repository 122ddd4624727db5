#pragma once

#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"

// The concierge's office. At his desk he blocks everything but talk, and one excuse a visit sends
// him out; away, he leaves the oar, the blank third-class cards, the card reader and the computer.
class CruiseConciergeRoomManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr int Excuses = 10;

    Engine::Ref<Engine::SkeletonAnimation> concierge;
    RoomCharacter conciergeCharacter;
    bool fading = false;  // the card leaves the reader

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;
    void Update() override;

    void ClickConcierge();
    void ShowConciergeOptions();
    void ExitConcierge();
    void ExitConciergeConversation();
    void PickUpOar();
    void PickUpCard();
    void ClickComputer();
    void ClickCardReader();
    void Back();

    static bool ConciergeAway();
    // The excuse offered next, 1 to `Excuses`; a stored value out of range is brought back into it.
    static int ExcuseNumber();

private:
    void ReturnOar();
    // Anything but talk is refused while he sits there: true when it was.
    static bool ConciergeThere();
};
