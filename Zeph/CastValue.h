#pragma once

#include <string>
#include <vector>

#include "Zeph/Cast.h"
#include "Zeph/EnumType.h"

namespace Zeph {

// One loosely typed value with typed readers (a default for the missing value), indexing into
// arrays and reading, writing and removing entries of nested JSON objects by a path of keys.
// It counts as null when it wraps no value or an empty plain array. Keys are named by their text
// (the number 5 names the property "5", an enumeration value its member name).
class CastValue {
public:
    CastValue();  // wraps an empty plain array: counts as null
    explicit CastValue(Dynamic value) : value_(std::move(value)) {}

    // One argument is wrapped itself; none or several make a plain array.
    static CastValue Factory() { return CastValue(); }
    static CastValue Factory(Dynamic value) { return CastValue(std::move(value)); }
    template <class... A>
        requires(sizeof...(A) >= 2)
    static CastValue Factory(const A&... args) {
        return CastValue(Zeph::Value(Zeph::Value::List{Zeph::Value(args)...}));
    }
    // Always a plain array, even of one argument.
    template <class... A>
    static CastValue FactoryArray(const A&... args) {
        return CastValue(Zeph::Value(Zeph::Value::List{Zeph::Value(args)...}));
    }

    // The wrapped value, or no value when this counts as null.
    Dynamic Value() const;
    const Dynamic& Held() const { return value_; }
    bool IsNull() const;
    bool IsArray() const { return Cast::IsArray(value_); }
    bool IsJObject() const { return Cast::IsJObject(value_); }
    std::string GetValueType() const;
    bool IsEqual(const Dynamic& other) const;

    std::string AsString(const std::string& defaultValue) const;
    std::string ToString() const { return AsString(""); }
    bool AsBool(bool defaultValue) const { return Cast::Bool(Value(), defaultValue); }
    int AsInt(int defaultValue) const { return Cast::Int(Value(), defaultValue); }
    float AsFloat(float defaultValue) const { return Cast::Float(Value(), defaultValue); }
    std::string AsJson(const std::string& defaultValue) const;
    // Throws std::invalid_argument for a text that is no member of E.
    template <DescribedEnum E>
    E AsEnum() const;
    template <class T>
    std::vector<T> AsList() const {
        return Cast::List<T>(Value());
    }
    template <class T>
    std::vector<T> AsList(std::vector<T> defaultValue) const {
        return Cast::List<T>(Value(), std::move(defaultValue));
    }
    template <class T>
    std::vector<T> AsArray() const {
        return Cast::Array<T>(Value());
    }
    template <class T>
    std::vector<T> AsArray(std::vector<T> defaultValue) const {
        return Cast::Array<T>(Value(), std::move(defaultValue));
    }
    JToken AsJArray() const { return Cast::JArray(Value()); }
    JToken AsJArray(const JToken& defaultValue) const { return Cast::JArray(Value(), defaultValue); }
    JToken AsJObject() const { return Cast::JObject(Value()); }
    JToken AsJObject(const JToken& defaultValue) const { return Cast::JObject(Value(), defaultValue); }
    std::vector<std::string> AsKeys() const;

    // Keys into objects, or a 32-bit integer index into an array.
    template <class... K>
    CastValue Get(const K&... keys) const {
        return GetPath({Zeph::Value(keys)...});
    }
    template <class... K>
    JToken GetJToken(const K&... keys) const {
        return GetJTokenPath({Zeph::Value(keys)...});
    }
    // Keys (or an index) followed by the new value; a single argument replaces the wrapped value.
    template <class... A>
    CastValue& Set(const A&... args) {
        return SetPath({Zeph::Value(args)...});
    }
    template <class... A>
    CastValue& SetJObject(const A&... args) {
        return SetJObjectPath({Zeph::Value(args)...});
    }
    // Puts a new empty object at the path; the result shares this one's tree.
    template <class... K>
    CastValue SetGet(const K&... keys) {
        std::vector<Zeph::Value> path{Zeph::Value(keys)...};
        std::vector<Zeph::Value> args = path;
        args.push_back(Zeph::Value::Dict());
        SetPath(args);
        return GetPath(path);
    }
    template <class... K>
    CastValue& UnSet(const K&... keys) {
        return UnSetPath({Zeph::Value(keys)...});
    }

    CastValue GetPath(const std::vector<Zeph::Value>& keys) const;
    JToken GetJTokenPath(const std::vector<Zeph::Value>& keys) const;
    CastValue& SetPath(const std::vector<Zeph::Value>& args);
    CastValue& SetJObjectPath(std::vector<Zeph::Value> args);
    CastValue& UnSetPath(const std::vector<Zeph::Value>& keys);

private:
    Dynamic value_;
};

template <DescribedEnum E>
E CastValue::AsEnum() const {
    const std::string text = AsString("");
    if (auto v = EnumTraits<E>::Type().Parse(text)) return static_cast<E>(*v);
    throw std::invalid_argument("\"" + text + "\" is no member of " + EnumTraits<E>::Type().name);
}

}  // namespace Zeph
