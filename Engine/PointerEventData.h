#pragma once

#include "Engine/Vector3.h"

namespace Engine {

class GameObject;

enum class PointerButton { Primary = 0, Secondary = 1, Middle = 2, Touch = 3 };

// What a pointer event tells its handlers. The object pointers are valid during the call
// (destruction waits for the end of the frame).
struct PointerEventData {
    int pointerId = 0;           // a finger's id (0 and up); the mouse buttons are -1, -2 and -3
    Vector2 position;            // screen units
    Vector2 pressPosition;       // where the press began
    Vector2 delta;               // movement since the pointer's last event
    PointerButton button = PointerButton::Primary;
    GameObject* target = nullptr;        // the object whose handler is called
    GameObject* hit = nullptr;           // the front object under the pointer, if any
    GameObject* pointerPress = nullptr;  // the object that took the press
    GameObject* pointerDrag = nullptr;   // the object being dragged
    bool dragging = false;
    int clickCount = 1;

    // Touch and the primary mouse button are what buttons and controls answer.
    bool IsPrimary() const { return button == PointerButton::Primary || button == PointerButton::Touch; }
};

}  // namespace Engine
