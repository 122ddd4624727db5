#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Managers/Rocketry/RocketryManager.h"

// The alley behind the building site at street level: the foot of the scaffold, the manhole to
// the sewer, a dumpster, the scissors and, up on a line, the underwear.
class RocketryAlleyManager : public RocketryManager {
public:
    static void Describe(Engine::TypeInfo& t);

    bool opening = false;        // the dumpster lid fades
    bool picking = false;        // the sand out of the scaffold fades
    bool takingUnderwear = false;  // the underwear fades on its way down

    void StartAmbience() override { StartCityNight(); }
    void RestoreSceneState() override;
    void DoCombination(GridItem* item1, Interactable* item2) override;

    // The scaffold at the alley (level 0); arriving here does not reopen the control.
    static void SetupScaffold(int floor);
    void PickUpItem();  // the collectible

    void Back();
    void ClickSewer();
    void ClickTrashcan();
    void PickUpSand();
    void ClickScaffold();
    void PickScisors() { BaseManager::PickUpItem(R::Scisors, true); }
    void ClickCone() { Shout(Held(R::Cone) ? "dont.need.more.cones" : "cant.pick.up.cone"); }

private:
    void BodyIntoDumpster();
};
