/*
 * Looks up the string for `key` and writes it into the object's text, replacing what was there.
 */
#include "Scripts/Utils/LocalizedText.h"

#include "Engine/Text.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(LocalizedText);

void LocalizedText::Describe(Engine::TypeInfo& t) { t.Field("key", &LocalizedText::key); }

void LocalizedText::Refresh() {
    if (auto* text = Widget("LocalizedText")) text->text = Tools::GetString(key);
}
