#pragma once

#include <string>

#include "Engine/Vector3.h"

namespace Engine {

enum class CursorMode { Auto, ForceSoftware };

// The system pointer's look, recorded: there is no pointer to draw.
struct CursorState {
    std::string texture;  // the texture's resource name; empty is the system's own pointer
    Vector2 hotspot;      // the point of the texture that points, from its top-left corner
    CursorMode mode = CursorMode::Auto;
    bool visible = true;
    int changes = 0;  // how many times the look was set
};

// The system pointer, as game code sets it.
class Cursor {
public:
    static void SetCursor(const std::string& texture, Vector2 hotspot, CursorMode mode = CursorMode::Auto);
    static const CursorState& state();
    static bool visible();
    static void SetVisible(bool visible);
};

}  // namespace Engine
