/*
 * Describes the text component to the type registry, decides its visibility and reads its two
 * enums from files. SetText is offered as an operation, so it can be called by name as well as
 * from code.
 */
#include "Engine/Text.h"

#include "Engine/CanvasGroup.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Text);

void Text::Describe(TypeInfo& t) {
    t.Field("text", &Text::text);
    t.Field("color", &Text::color);
    t.Field("fontStyle", &Text::fontStyle);
    t.Field("alignment", &Text::alignment);
    t.Field("font", &Text::font);
    t.Operation("SetText", &Text::SetText);
}

bool Text::IsVisible() const {
    // The text's own alpha is handed over, so CanvasGroup decides on both together.
    return !text.empty() && CanvasGroup::Shows(*this, color.a);
}

void FieldReader<FontStyle>::Read(FontStyle& out, const nlohmann::json& j, FieldContext& ctx) {
    // The names follow the enumerators' order, "Bold" at index 1 like FontStyle::Bold; a new style
    // must be added at the same position in both.
    ReadNamedEnum(out, j, ctx, std::array<const char*, 4>{"Normal", "Bold", "Italic", "BoldAndItalic"});
}

void FieldReader<TextAnchor>::Read(TextAnchor& out, const nlohmann::json& j, FieldContext& ctx) {
    ReadNamedEnum(out, j, ctx,
                  std::array<const char*, 9>{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                             "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
}

}  // namespace Engine
