/*
 * Registers the sprite component, exposes its fields by name and decides whether it can be seen.
 */
#include "Engine/SpriteRenderer.h"

#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(TypeInfo& t) {
    t.Field("sprite", &SpriteRenderer::sprite);
    t.Field("color", &SpriteRenderer::color);
    t.Field("materialColor", &SpriteRenderer::materialColor);
    t.Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

// Either alpha at zero hides the sprite, so a fade of materialColor alone is enough.
bool SpriteRenderer::IsVisible() const { return isActiveAndEnabled() && color.a > 0.0f && materialColor.a > 0.0f; }

}  // namespace Engine
