/*
 * Swaps the language test and logged name of LocalizedSpecialFont, and keeps its Awake and fields.
 */
#include "Scripts/Utils/OverrideRussianFont.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(OverrideRussianFont);

void OverrideRussianFont::Describe(Engine::TypeInfo& t) { t.Inherit<LocalizedSpecialFont>(); }

bool OverrideRussianFont::IsItsLanguage() const { return Tools::IsRussianLanguage(); }
