/*
 * Finds the active main camera and converts between screen pixels and world units for an
 * orthographic view. The two conversions mirror each other: both take the camera's position as the
 * screen's centre and treat z as an offset from the camera.
 */
#include "Engine/Camera.h"

#include "Engine/GameObject.h"
#include "Engine/Screen.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Camera);

void Camera::Describe(TypeInfo& t) { t.Field("orthographicSize", &Camera::orthographicSize); }

Camera* Camera::main() {
    // Fallback when no active camera has the tag: the first active one in scene order.
    Camera* first = nullptr;
    for (Scene* s : World::Current().LoadedScenes())
        for (auto* root : s->GetRootGameObjects())
            for (Camera* c : root->GetComponentsInChildren<Camera>(false)) {
                if (!c->isActiveAndEnabled()) continue;
                if (c->gameObject()->CompareTag("MainCamera")) return c;
                if (!first) first = c;
            }
    return first;
}

namespace {

// The cast keeps the fraction: 1920 by 1080 gives about 1.78, where integer division would give 1.
float Aspect() { return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.0f; }

}  // namespace

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 c = transform().position();
    const float w = static_cast<float>(std::max(1, Screen::width())), h = static_cast<float>(std::max(1, Screen::height()));
    // With size 5 at 1920 by 1080, the pixel (1920, 1080) lies about 8.89 right of the camera and
    // 5 above it.
    return {c.x + (screen.x / w - 0.5f) * 2.0f * orthographicSize * Aspect(),
            c.y + (screen.y / h - 0.5f) * 2.0f * orthographicSize, c.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 c = transform().position();
    const float w = static_cast<float>(std::max(1, Screen::width())), h = static_cast<float>(std::max(1, Screen::height()));
    // A size of 0 would divide by zero below, so it counts as 1.
    const float size = orthographicSize == 0.0f ? 1.0f : orthographicSize;
    return {((world.x - c.x) / (2.0f * size * Aspect()) + 0.5f) * w, ((world.y - c.y) / (2.0f * size) + 0.5f) * h,
            world.z - c.z};
}

}  // namespace Engine
