#pragma once

#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace App {

// What the current scene shows the player, as lines of text: the controls (buttons, toggles,
// sliders, drop-downs) with their state, the objects that take taps, the visible texts, and the
// visible images and sprites with their sprite names. Generic: it knows engine components only,
// no game class.
class SceneView {
public:
    static std::vector<std::string> Describe(Engine::World& world);
};

}  // namespace App
