#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

namespace Engine {

class GameObject;

// The root of a UI tree; a higher sorting order draws (and takes pointer events) in front.
// Objects under a canvas are UI and take pointer events before scene objects.
class Canvas : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    int sortingOrder = 0;

    // The nearest canvas on `object` or its parents; null for a scene object. A disabled canvas
    // neither draws nor takes the pointer.
    static const Canvas* Over(const GameObject& object);
};

}  // namespace Engine
