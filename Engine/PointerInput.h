#pragma once

#include "Engine/PointerEventData.h"

namespace Engine {

class GameObject;

// Delivers pointer events to an object's handler components.
class PointerInput {
public:
    // Down, up and click on `target`, as a tap on it does; false when nothing on it takes pointer events.
    static bool Tap(GameObject& target, PointerButton button = PointerButton::Touch);
    static bool TakesPointer(const GameObject& target);
};

}  // namespace Engine
