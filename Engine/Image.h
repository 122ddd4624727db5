#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Color.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// A UI image.
class Image : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    std::string sprite;
    std::string overrideSprite;
    Color color;
    bool raycastTarget = true;
    float alphaHitTestMinimumThreshold = 0.0f;

    bool IsVisible() const;
};

}  // namespace Engine
