#pragma once

#include "Engine/KeyCode.h"
#include "Engine/Vector3.h"

namespace Engine {

// This frame's input, as game code reads it.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    static Vector2 mousePosition();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace Engine
