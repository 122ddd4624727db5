#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// The root of a UI tree; a higher sorting order draws (and takes pointer events) in front.
class Canvas : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    int sortingOrder = 0;
};

}  // namespace Engine
