#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Sequence.h"
#include "Engine/TypeInfo.h"
#include "Scripts/UI/MapWindow.h"
#include "Scripts/UI/WindowStack.h"

// The hanging scaffold's two-button control. One ride moves the scaffold, and whoever stands in
// it, one level: 0 is the alley, 1..5 the building site's floors. The arriving level opens the
// control again.
class RocketryScaffoldControl : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    static inline const WindowShowing<RocketryScaffoldControl> Showing{};
    static constexpr const char* kTemplate = "Prefabs/Rocketry/ScaffoldControl";
    static constexpr int kTop = 5;

    Engine::Ref<Engine::GameObject> buttonUp;
    Engine::Ref<Engine::GameObject> buttonUpPressed;
    Engine::Ref<Engine::GameObject> buttonDown;
    Engine::Ref<Engine::GameObject> buttonDownPressed;
    bool riding = false;  // a ride has started: the control takes no more taps

    // Opens the control over the room; nothing when one is showing.
    static RocketryScaffoldControl* Open();
    // The level the scaffold hangs at, kept within the levels that exist.
    static int Position();
    // The level of a scene: 0 the alley, 1..5 the floors, -1 elsewhere.
    static int LevelOf(const std::string& scene);
    static const std::string& SceneOf(int level);

    void OnDestroy() override;
    void Show();
    void Close();
    void GoUp() { Ride(+1); }
    void GoDown() { Ride(-1); }
    static void UpdateScaffoldPosition(int num);

private:
    void Ride(int step);
    void ButtonEffect(Engine::GameObject* normal, Engine::GameObject* pressed);

    Engine::Sequence effect_;
    MapWindow window_;  // shown over the room as a map is
};
