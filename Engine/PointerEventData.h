#pragma once

#include "Engine/Vector3.h"

namespace Engine {

class GameObject;

enum class PointerButton { Primary = 0, Secondary = 1, Middle = 2, Touch = 3 };

// What a pointer event tells its handlers.
struct PointerEventData {
    Vector2 position;
    PointerButton button = PointerButton::Primary;
    GameObject* target = nullptr;
    int clickCount = 1;
};

}  // namespace Engine
