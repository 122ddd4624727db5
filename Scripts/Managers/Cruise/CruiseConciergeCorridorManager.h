#pragma once

#include <string>

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Cruise/CruiseManager.h"
#include "Scripts/Singletons/SoundFx.h"

// The corridor in front of the concierge's office: the suggestions box, the water dispenser, his
// door with its keypad, and the doors to the infirmary and the deck. A recorder left in the box
// hears him type his code when he comes back from an errand while the player is away.
class CruiseConciergeCorridorManager : public CruiseManager {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> concierge;  // seen only while he opens his door

    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    void ClickSuggestions();
    void ClickWater();
    void ClickKeypad();
    void ToConcierge();
    void ToInfirmary();
    void ToDeck();
    void Back();

    // On every way out but into his rooms: an errand ends while the player is away, and the box
    // records whatever it hears.
    static void CheckConcierge();
    // He is at his desk (his door open), or the code opened it for good.
    static bool OfficeOpen();

private:
    Engine::Routine DoorScene();
    Engine::Routine Melody();
    void Leave(const std::string& scene, SoundFx sound);
};
