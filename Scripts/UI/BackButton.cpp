/*
 * Registers the BackButton component and its one field under fixed names.
 */
#include "Scripts/UI/BackButton.h"

#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(BackButton);

void BackButton::Describe(Engine::TypeInfo& t) { t.Field("button", &BackButton::button); }
