#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Vector3.h"

namespace Engine {
class GameObject;
}

namespace App {

// Where a tap or a drop on an object lands: a point of its area, on the screen, where the
// object itself (or one of its children) is in front. A gesture aimed at the middle of a
// half-covered object would reach the cover instead, which a player never does.
class TapPoint {
public:
    struct Found {
        std::optional<Engine::Vector2> point;   // none: off the screen, or covered everywhere
        std::vector<Engine::GameObject*> covers;  // what lies in front where it is covered
        bool onScreen = false;
    };

    // `target` must have an area.
    static Found Of(const Engine::GameObject& target);
    // Why a gesture on `name` cannot land: "\"Door\" is covered by \"Cover\"" (what covers it as
    // SceneView::CoverName says), or "... is not on the screen".
    static std::string Refusal(const Found& found, const std::string& name);
    static bool Within(const Engine::GameObject* object, const Engine::GameObject& ancestor);

private:
    // Of, for a target with an area, looked for afresh.
    static Found Find(const Engine::GameObject& target);
};

}  // namespace App
