/*
 * Describes Image's fields by name and derives its visibility from the colour's alpha through
 * CanvasGroup.
 */
#include "Engine/Image.h"

#include "Engine/CanvasGroup.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Image);

// A new member of Image needs its own line here to be described.
void Image::Describe(TypeInfo& t) {
    t.Field("sprite", &Image::sprite);
    t.Field("overrideSprite", &Image::overrideSprite);
    t.Field("color", &Image::color);
    t.Field("raycastTarget", &Image::raycastTarget);
    t.Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
    t.Field("fillAmount", &Image::fillAmount);
}

bool Image::IsVisible() const {
    return CanvasGroup::Shows(*this, color.a);
}

}  // namespace Engine
