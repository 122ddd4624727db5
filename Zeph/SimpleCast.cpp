/*
 * Turns dynamic values into JSON nodes and back. ToNode and the untyped ToObject call themselves
 * for the items of lists and dictionaries, and Json and To wrap them for text. The way back does
 * not restore every kind: a tick count or an enumeration name returns as a text, and a Double such
 * as 1.5 as a Float. Typed reads go through the header's decoders instead, which use ParseTicks
 * and ParseEnum here as their strict readers.
 */
#include "Zeph/SimpleCast.h"

#include <limits>

namespace Zeph {

std::optional<Node> SimpleCast::ToNode(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null: return std::nullopt;
        case Value::Kind::Bool: return Node(*value.If<bool>());
        case Value::Kind::Int: return Node(*value.If<int32_t>());
        case Value::Kind::Long: return Node(*value.If<int64_t>());
        // A float is widened: its text shows the digits of the 64-bit value, which narrow back exactly.
        case Value::Kind::Float: return Node(static_cast<double>(*value.If<float>()));
        case Value::Kind::Double: return Node(*value.If<double>());
        case Value::Kind::String: return Node(*value.If<std::string>());
        // Ticks travel as decimal text, the form ParseTicks expects on the way back.
        case Value::Kind::DateTime: return Node(std::to_string(value.If<DateTime>()->Ticks()));
        case Value::Kind::Enum: {
            // Enumerations with a member of value 0 travel by name, others by number.
            const EnumValue& e = *value.If<EnumValue>();
            // A value that carries no type has no name to give and goes by number as well.
            if (e.type && e.type->HasMemberZero()) return Node(e.Text());
            return Node(static_cast<int32_t>(e.value));
        }
        case Value::Kind::List: {
            Node out = Node::array();
            for (auto& item : *value.If<Value::List>()) {
                auto n = ToNode(item);
                // An item without a value keeps its place as JSON null, so the items after it keep
                // their indexes.
                out.push_back(n ? std::move(*n) : Node(nullptr));
            }
            return out;
        }
        case Value::Kind::Dict: {
            Node out = Node::object();
            for (auto& [name, item] : *value.If<Value::Dict>()) {
                auto n = ToNode(item);
                out[name] = n ? std::move(*n) : Node(nullptr);
            }
            return out;
        }
    }
    return std::nullopt;
}

std::string SimpleCast::Json(const Value& value) {
    const auto node = ToNode(value);
    return node ? JsonNode::Compact(*node) : "null";
}

Value SimpleCast::ToObject(const Node& node) {
    switch (node.type()) {
        case Node::value_t::string: return node.get<std::string>();
        case Node::value_t::boolean: return node.get<bool>();
        case Node::value_t::number_integer:
        case Node::value_t::number_unsigned: {
            // Above INT64_MAX the signed read below would wrap to a negative number, so
            // 9223372036854775808 becomes a double.
            if (node.is_number_unsigned() && node.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
                return node.get<double>();
            const int64_t v = node.get<int64_t>();
            // 2147483647 still comes back as an Int, 2147483648 as a Long.
            if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
            return v;
        }
        case Node::value_t::number_float: {
            const double d = node.get<double>();
            const std::string text = JsonNode::NumberText(d);
            // The text decides, not the value's size: -1.5 has its point at index 2 and becomes a
            // Float.
            if (text.find('.', 1) != std::string::npos) return static_cast<float>(d);
            // A whole number: the narrowest integer that holds it, so no value turns into garbage.
            if (d >= INT32_MIN && d <= INT32_MAX) return static_cast<int>(d);
            // The upper bound is exclusive because 2^63 is a double but no int64_t, and casting it
            // would be undefined; -2^63 itself fits.
            if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) return static_cast<int64_t>(d);
            return d;
        }
        case Node::value_t::object: {
            Value::Dict dict;
            for (auto it = node.begin(); it != node.end(); ++it) dict.Set(it.key(), ToObject(it.value()));
            return dict;
        }
        case Node::value_t::array: {
            Value::List list;
            list.reserve(node.size());
            for (auto& child : node) list.push_back(ToObject(child));
            return list;
        }
        default: return Value();
    }
}

Value SimpleCast::To(const std::string& json) { return ToObject(JsonNode::Parse(json)); }

bool SimpleCast::Compare(const Value& a, const Value& b) {
    // Kinds are not compared, only what they turn into: Int 5 equals Long 5, and a DateTime of 5
    // ticks equals the text "5". Two null values are not equal here.
    const auto na = ToNode(a), nb = ToNode(b);
    return na && nb && JsonNode::Compact(*na) == JsonNode::Compact(*nb);
}

// Must always throw: the header's extractors have no return after calling it.
void SimpleCast::WrongKind(const Value& value, const char* wanted) {
    throw InvalidCast(std::string("a ") + Value::KindName(value.kind()) + " value is not a " + wanted);
}

DateTime SimpleCast::ParseTicks(const std::string& text) {
    int64_t ticks = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text has to be the number: "12a" stops at the a and is refused, as are an empty
    // text, a leading space and a count too large for 64 bits.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument("\"" + text + "\" is no tick count");
    if (!DateTime::IsValidTicks(ticks)) throw std::invalid_argument(text + " ticks is outside the valid times");
    return DateTime(ticks);
}

// Gives the member's number, which the enumeration decoder casts to its own type.
int64_t SimpleCast::ParseEnum(const EnumType& type, const std::string& text) {
    if (auto v = type.Parse(text)) return *v;
    throw std::invalid_argument("\"" + text + "\" is no member of " + type.name);
}

}  // namespace Zeph
