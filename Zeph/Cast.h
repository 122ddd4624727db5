#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Zeph/DateTime.h"
#include "Zeph/JToken.h"
#include "Zeph/SimpleCast.h"
#include "Zeph/Value.h"

namespace Zeph {

// A loosely typed value as wire messages bring it: a plain value (a list is a plain array) or a
// JSON token. A null Value, or a token that is none, is no value.
using Dynamic = std::variant<Value, JToken>;

// Conversions of loosely typed values to plain types with defaults, and kind tests. The default
// stands only for the missing value: text that does not parse gives false or 0.
class Cast {
public:
    static bool Bool(const Dynamic& value, bool def);
    static float Float(const Dynamic& value, float def);
    // Float truncated toward zero; outside the 32-bit range (or not a number) the smallest integer.
    static int Int(const Dynamic& value, int def);
    static std::string String(const Dynamic& value);
    static std::string String(const std::vector<Value>& args);
    // Throws InvalidCast for an element that cannot be a value token (a list, a dictionary).
    static Zeph::JToken ToJArray(const Value::List& value);
    // "2022-02-25 15:00:00" (or with a T, or the date alone); throws std::invalid_argument.
    static Zeph::DateTime DateTime(const std::string& value);
    static std::string Json(const Dynamic& value);
    static Zeph::JToken JToken(const std::string& value);

    static bool IsNone(const Dynamic& value);
    static bool IsArray(const Dynamic& value);
    static bool Is(const Dynamic& value, Node::value_t kind);
    static bool IsJObject(const Dynamic& value);
    static bool IsDictionary(const Dynamic& value);

    // The value as an object token: a text is parsed (std::invalid_argument when it is no object),
    // an object token is itself; anything else is an InvalidCast.
    static Zeph::JToken JObject(const Dynamic& value);
    static Zeph::JToken JObject(const Dynamic& value, const Zeph::JToken& def);
    // The value as an array token: a text parsed, a 32-bit integer or float in an array of one, a
    // plain array converted, an object's property values, an array token itself; else InvalidCast.
    static Zeph::JToken JArray(const Dynamic& value);
    static Zeph::JToken JArray(const Dynamic& value, const Zeph::JToken& def);

    template <class T>
    static std::vector<T> Array(const Dynamic& value) {
        const Zeph::JToken array = JArray(value);
        return SimpleCast::ToObject<std::vector<T>>(array.Get()).value_or(std::vector<T>{});
    }
    template <class T>
    static std::vector<T> Array(const Dynamic& value, std::vector<T> def) {
        return IsNone(value) ? def : Array<T>(value);
    }
    template <class T>
    static std::vector<T> List(const Dynamic& value) {
        return Array<T>(value);
    }
    template <class T>
    static std::vector<T> List(const Dynamic& value, std::vector<T> def) {
        return Array<T>(value, std::move(def));
    }

    // The value's own text: a text itself, numbers their digits, booleans "True" or "False".
    static std::string TextForm(const Dynamic& value);
};

}  // namespace Zeph
