/*
 * Sets the hit-test threshold of the image on its own object once, at start; without an image it
 * logs an error and changes nothing.
 */
#include "Scripts/Utils/Pixmap.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Pixmap);

void Pixmap::Describe(Engine::TypeInfo&) {}

void Pixmap::Start() {
    if (auto* image = GetComponent<Engine::Image>())
        image->alphaHitTestMinimumThreshold = kAlphaThreshold;
    else
        Engine::Debug::LogError("Pixmap on \"" + name() + "\": no image");
}
