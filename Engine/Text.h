#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Color.h"
#include "Engine/FieldReader.h"
#include "Engine/TypeInfo.h"

namespace Engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A UI text.
class Text : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    std::string text;
    Color color;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::string font;  // the font's resource name

    void SetText(const std::string& value) { text = value; }
    // Active, enabled, not empty and not fully transparent, canvas groups included.
    bool IsVisible() const;
};

// In files by name ("Bold", "MiddleCenter") or by number.
template <>
struct FieldReader<FontStyle> {
    static void Read(FontStyle& out, const nlohmann::json& j, FieldContext& ctx);
};
template <>
struct FieldReader<TextAnchor> {
    static void Read(TextAnchor& out, const nlohmann::json& j, FieldContext& ctx);
};

}  // namespace Engine
