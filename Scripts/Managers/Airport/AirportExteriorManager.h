#pragma once

#include <vector>

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/BaseManager.h"

// The forecourt of the terminal: the Airport's first and finish room. The body and the luggage
// trolley lie here; the bin swallows the ticket (or, fatally, the body), the bench takes the body
// out of a suitcase again, and the entrance leads into the hall.
class AirportExteriorManager : public BaseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> airplane;
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> flags;
    bool opening = false;  // the bin's lid is fading open or shut

    void Start() override;
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void PickUpDeadBody();
    void PickUpLuggageTrolley();
    void ClickTrashcan();
    void Entrance();
    // The police scene, with a loss pending.
    void CheckLost();

private:
    void LayBodyDown();
    void TakeBodyOut(const std::string& bag);
    void ThrowTicket();
    void ThrowBody();
    Engine::Routine Plane();
};
