/*
 * Registers a scene component whose one described field is the flag `important`.
 */
#include "Scripts/Model/Hotspot.h"

#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Hotspot);

void Hotspot::Describe(Engine::TypeInfo& t) { t.Field("important", &Hotspot::important); }
