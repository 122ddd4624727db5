/*
 * Registers MeshRenderer as a component, with no fields described for it.
 */
#include "Engine/MeshRenderer.h"

#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(TypeInfo&) {}

}  // namespace Engine
