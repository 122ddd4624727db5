/*
 * Registers the component and its `key` field, with no run-time behaviour.
 */
#include "Scripts/Utils/LocalizedTextMesh.h"

#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(LocalizedTextMesh);

void LocalizedTextMesh::Describe(Engine::TypeInfo& t) { t.Field("key", &LocalizedTextMesh::key); }
