#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Color.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// Draws a sprite in the scene. Fades work on the renderer's own material colour.
class SpriteRenderer : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    std::string sprite;
    Color color;
    Color materialColor;
    int sortingOrder = 0;

    // Visible to the player: enabled, active and not fully transparent.
    bool IsVisible() const;
};

}  // namespace Engine
