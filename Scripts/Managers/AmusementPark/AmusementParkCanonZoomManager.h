#pragma once

#include <vector>

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Managers/AmusementPark/AmusementParkManager.h"

// The human cannon's control panel: a six-position switch and the red button. Position 3 lands
// the body on the pad, but only once its weight is known; any other is a test flight.
class AmusementParkCanonZoomManager : public AmusementParkManager {
public:
    static void Describe(Engine::TypeInfo& t);

    static constexpr int LandingPosition = 3;

    std::vector<Engine::Ref<Engine::GameObject>> switches;
    Engine::Ref<Engine::GameObject> redButton;
    Engine::Ref<Engine::GameObject> redButtonPressed;
    int index = 6;

    void RestoreSceneState() override;

    void ClickSwitchLeft();
    void ClickSwitchRight();
    void ClickLabels();
    void ClickButton();
    void Exit();
    void UpdateSwitches();

private:
    void Store();
    Engine::Routine ButtonEffect();
};
