#pragma once

#include "Engine/InputState.h"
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
    static int touchCount();
    // The touch at `index` (0 to touchCount() - 1); a default touch (logged) outside that range.
    static Touch GetTouch(int index);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace Engine
