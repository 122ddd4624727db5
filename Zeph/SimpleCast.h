#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Zeph/DateTime.h"
#include "Zeph/EnumType.h"
#include "Zeph/JsonNode.h"
#include "Zeph/Value.h"

namespace Zeph {

// The one mapping between dynamic values and JSON nodes: the store writes every value with it,
// decodes stored text with it, and the tagged log renders values with it.
class SimpleCast {
public:
    // The node of a value; none for no value (inside lists and dictionaries that is JSON null).
    static std::optional<Node> ToNode(const Value& value);
    // Compact JSON text of a value; the text null for no value.
    static std::string Json(const Value& value);

    // Untyped decoding: a string becomes a text; a number with a point after its first digit a
    // float, any other number a 32-bit integer (a 64-bit one outside that range, a double beyond
    // that); booleans; objects dictionaries, arrays lists; JSON null no value.
    static Value ToObject(const Node& node);
    static Value To(const std::string& json);

    // Typed decoding into T (bool, int, int64_t, float, double, std::string, DateTime, described
    // enumerations, std::optional, std::vector, std::set, std::map, Value): none for no node or
    // JSON null. Enumeration names that are no member and date-times that are no whole number
    // throw std::invalid_argument.
    template <class T>
    static std::optional<T> ToObject(const Node* node) {
        if (!node || node->is_null()) return std::nullopt;
        return Decoder<T>::Decode(*node);
    }
    template <class T>
    static std::optional<T> ToObject(const Node& node) {
        return ToObject<T>(&node);
    }
    // A value converted to T by way of its JSON form (an integer reads as a float and the reverse).
    template <class T>
    static std::optional<T> ToObject(const Value& value) {
        const std::optional<Node> node = ToNode(value);
        return ToObject<T>(node ? &*node : nullptr);
    }
    // Throws as JsonNode::Parse does: on text that is no JSON, or nested too deep.
    template <class T>
    static std::optional<T> To(const std::string& json) {
        const Node node = JsonNode::Parse(json);
        return ToObject<T>(&node);
    }

    // The value as exactly a T: no value gives T's default; a value of another kind is an InvalidCast.
    template <class T>
    static T GetValue(const Value& value) {
        if (value.IsNull()) return T{};
        return Extractor<T>::Get(value);
    }

    // Whether both values have the same compact JSON text; false when either is no value.
    static bool Compare(const Value& a, const Value& b);

private:
    template <class T>
    struct Decoder;
    template <class T>
    struct Extractor;

    template <class T>
    static T DecodeElement(const Node& node) {
        if (node.is_null()) return T{};
        auto v = Decoder<T>::Decode(node);
        return v ? std::move(*v) : T{};
    }
    // A list or set of the node's children (an object's values), decoded one by one.
    template <class C>
    static C DecodeSequence(const Node& node) {
        C out;
        if (node.is_structured())
            for (auto& child : node) out.insert(out.end(), DecodeElement<typename C::value_type>(child));
        return out;
    }
    template <class C>
    static C ExtractSequence(const Value& value) {
        auto* list = value.If<Value::List>();
        if (!list) WrongKind(value, "list");
        C out;
        for (auto& item : *list) out.insert(out.end(), GetValue<typename C::value_type>(item));
        return out;
    }
    [[noreturn]] static void WrongKind(const Value& value, const char* wanted);
    static DateTime ParseTicks(const std::string& text);
    static int64_t ParseEnum(const EnumType& type, const std::string& text);
};

// Typed decoders.
#define ZEPH_DECODE(T, reading)                                                  \
    template <>                                                                  \
    struct SimpleCast::Decoder<T> {                                              \
        static std::optional<T> Decode(const Node& n) { return reading(n); }     \
    }
ZEPH_DECODE(bool, JsonNode::Bool);
ZEPH_DECODE(double, JsonNode::Double);
ZEPH_DECODE(int64_t, JsonNode::Long);
ZEPH_DECODE(int, JsonNode::Int);
ZEPH_DECODE(float, JsonNode::Float);
ZEPH_DECODE(std::string, JsonNode::Text);
#undef ZEPH_DECODE
template <>
struct SimpleCast::Decoder<DateTime> {
    static std::optional<DateTime> Decode(const Node& n) { return ParseTicks(JsonNode::Text(n)); }
};
template <>
struct SimpleCast::Decoder<Value> {
    static std::optional<Value> Decode(const Node& n) { return ToObject(n); }
};
template <DescribedEnum E>
struct SimpleCast::Decoder<E> {
    static std::optional<E> Decode(const Node& n) {
        return static_cast<E>(ParseEnum(EnumTraits<E>::Type(), JsonNode::Text(n)));
    }
};
template <class T>
struct SimpleCast::Decoder<std::optional<T>> {
    static std::optional<std::optional<T>> Decode(const Node& n) { return Decoder<T>::Decode(n); }
};
template <class T>
struct SimpleCast::Decoder<std::vector<T>> {
    static std::optional<std::vector<T>> Decode(const Node& n) { return DecodeSequence<std::vector<T>>(n); }
};
template <class T>
struct SimpleCast::Decoder<std::set<T>> {
    static std::optional<std::set<T>> Decode(const Node& n) { return DecodeSequence<std::set<T>>(n); }
};
template <class K, class V>
struct SimpleCast::Decoder<std::map<K, V>> {
    static std::optional<std::map<K, V>> Decode(const Node& n) {
        std::map<K, V> out;
        if (!n.is_structured()) return out;
        for (auto it = n.begin(); it != n.end(); ++it) {
            const std::string key = n.is_object() ? it.key() : std::string();
            if (!out.emplace(DecodeElement<K>(Node(key)), DecodeElement<V>(it.value())).second)
                throw std::invalid_argument("duplicate key \"" + key + "\"");
        }
        return out;
    }
};

// Strict extractors.
#define ZEPH_EXTRACT(T, Held)                                  \
    template <>                                                \
    struct SimpleCast::Extractor<T> {                          \
        static T Get(const Value& v) {                         \
            if (auto* p = v.If<Held>()) return *p;             \
            WrongKind(v, #T);                                  \
        }                                                      \
    }
ZEPH_EXTRACT(bool, bool);
ZEPH_EXTRACT(int, int32_t);
ZEPH_EXTRACT(int64_t, int64_t);
ZEPH_EXTRACT(float, float);
ZEPH_EXTRACT(double, double);
ZEPH_EXTRACT(std::string, std::string);
ZEPH_EXTRACT(DateTime, DateTime);
#undef ZEPH_EXTRACT

template <>
struct SimpleCast::Extractor<Value> {
    static Value Get(const Value& v) { return v; }
};
template <DescribedEnum E>
struct SimpleCast::Extractor<E> {
    static E Get(const Value& v) {
        auto* e = v.If<EnumValue>();
        if (!e || e->type != &EnumTraits<E>::Type()) WrongKind(v, EnumTraits<E>::Type().name.c_str());
        return static_cast<E>(e->value);
    }
};
template <class T>
struct SimpleCast::Extractor<std::optional<T>> {
    static std::optional<T> Get(const Value& v) { return Extractor<T>::Get(v); }
};
template <class T>
struct SimpleCast::Extractor<std::vector<T>> {
    static std::vector<T> Get(const Value& v) { return ExtractSequence<std::vector<T>>(v); }
};
template <class T>
struct SimpleCast::Extractor<std::set<T>> {
    static std::set<T> Get(const Value& v) { return ExtractSequence<std::set<T>>(v); }
};
template <class T>
struct SimpleCast::Extractor<std::map<std::string, T>> {
    static std::map<std::string, T> Get(const Value& v) {
        auto* dict = v.If<Value::Dict>();
        if (!dict) WrongKind(v, "dictionary");
        std::map<std::string, T> out;
        for (auto& [k, item] : *dict) out[k] = GetValue<T>(item);
        return out;
    }
};

}  // namespace Zeph
