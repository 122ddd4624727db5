/*
 * Finds the canvas that governs an object by climbing from the object through its parents, so the
 * innermost of nested canvases wins.
 */
#include "Engine/Canvas.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Canvas);

void Canvas::Describe(TypeInfo& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }

const Canvas* Canvas::Over(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace Engine
