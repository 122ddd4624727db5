#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Color.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// A UI image. Sprites are named by their sprite sheet (see SpriteSheet).
class Image : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    std::string sprite;
    std::string overrideSprite;  // shown instead of `sprite` while set
    Color color;
    bool raycastTarget = true;  // false: the pointer passes through it
    // Kept for the game's pixel-exact hit tests; there are no pixels here, so the whole area counts.
    float alphaHitTestMinimumThreshold = 0.0f;
    float fillAmount = 1.0f;  // the filled part of a progress bar, 0 to 1

    const std::string& shownSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
    // Active, enabled and not fully transparent, canvas groups included.
    bool IsVisible() const;
};

}  // namespace Engine
