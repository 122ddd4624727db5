#include "Scripts/Singletons/HUD.h"

#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(HUD);

void HUD::Describe(Engine::TypeInfo&) {}
