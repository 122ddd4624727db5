#include "Engine/Canvas.h"

#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Canvas);

void Canvas::Describe(TypeInfo& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }

}  // namespace Engine
