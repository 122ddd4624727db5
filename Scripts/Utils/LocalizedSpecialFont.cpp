/*
 * Replaces the font and style of its object's text when the language test passes. That test and
 * the logged type name are virtual, so OverrideRussianFont reuses Awake unchanged.
 */
#include "Scripts/Utils/LocalizedSpecialFont.h"

#include "Engine/Text.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(LocalizedSpecialFont);

void LocalizedSpecialFont::Describe(Engine::TypeInfo& t) {
    t.Field("italic", &LocalizedSpecialFont::italic);
    t.Field("bold", &LocalizedSpecialFont::bold);
}

bool LocalizedSpecialFont::IsItsLanguage() const { return Tools::IsVietnameseLanguage(); }

void LocalizedSpecialFont::Awake() {
    if (!IsItsLanguage()) return;
    Engine::Text* text = Widget(TypeName());
    if (!text) return;
    using Engine::FontStyle;
    // The style is replaced, not added to: with both flags off, a bold text becomes Normal.
    text->fontStyle = bold && italic ? FontStyle::BoldAndItalic
                      : bold         ? FontStyle::Bold
                      : italic       ? FontStyle::Italic
                                     : FontStyle::Normal;
    text->font = kFont;
}
