/*
 * Changes the alignment on waking if the language is Arabic; otherwise the text keeps its own.
 */
#include "Scripts/Utils/LocalizedAlign.h"

#include "Engine/Text.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(LocalizedAlign);

void LocalizedAlign::Awake() {
    if (!Tools::IsArabicLanguage()) return;
    if (auto* text = Widget("LocalizedAlign")) text->alignment = Engine::TextAnchor::MiddleRight;
}
