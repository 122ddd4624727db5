#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"
#include "Engine/Vector3.h"

namespace Engine {

// An orthographic 2D camera, mapping screen pixels to world units and back.
class Camera : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    float orthographicSize = 5.0f;  // half the view's height in world units

    // The active camera of the object tagged "MainCamera", else the first active camera; null when none.
    static Camera* main();

    Vector3 ScreenToWorldPoint(Vector3 screen) const;  // screen z is the distance in front of the camera
    Vector3 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace Engine
