/*
 * Renders a value as plain text for people and logs, and names its kind for error messages. Text
 * handles single values itself and hands lists and dictionaries to SimpleCast.
 */
#include "Zeph/Value.h"

#include "Zeph/JsonNode.h"
#include "Zeph/SimpleCast.h"

namespace Zeph {

std::string Value::Text() const {
    switch (kind()) {
        case Kind::Null: return "";
        // Differs from the JSON form: a lone true gives True, but inside a list it gives [true].
        case Kind::Bool: return *If<bool>() ? "True" : "False";
        case Kind::Int: return std::to_string(*If<int32_t>());
        case Kind::Long: return std::to_string(*If<int64_t>());
        case Kind::Float: return JsonNode::NumberText(static_cast<double>(*If<float>()));
        case Kind::Double: return JsonNode::NumberText(*If<double>());
        case Kind::String: return *If<std::string>();
        case Kind::DateTime: return std::to_string(If<DateTime>()->Ticks());
        case Kind::Enum: return If<EnumValue>()->Text();
        case Kind::List:
        case Kind::Dict: return SimpleCast::Json(*this);
    }
    return "";
}

const char* Value::KindName(Kind kind) {
    // Indexed by kind, so the order must match both Kind and the variant's alternatives: DateTime
    // is 7 in all three.
    static const char* const names[] = {"null",   "bool",     "int",  "long", "float", "double",
                                        "string", "DateTime", "enum", "list", "dictionary"};
    return names[static_cast<int>(kind)];
}

}  // namespace Zeph
