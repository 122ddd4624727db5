#pragma once

#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace App {

// What the current scene shows the player, as lines of text: the objects that take taps,
// the buttons and the texts. Generic: it knows engine components only, no game class.
class SceneView {
public:
    static std::vector<std::string> Describe(Engine::World& world);
};

}  // namespace App
