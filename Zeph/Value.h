#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "Zeph/DateTime.h"
#include "Zeph/EnumType.h"
#include "Zeph/ValueDict.h"

namespace Zeph {

// A typed read that found a value of another kind: an error of the caller's.
class InvalidCast : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A dynamically typed value, as the save store, the log and the wire messages keep them: no value,
// a boolean, 32- and 64-bit integers and floating-point numbers, a text, a date-time, an
// enumeration value, a list, or a dictionary of named values.
class Value {
public:
    enum class Kind { Null, Bool, Int, Long, Float, Double, String, DateTime, Enum, List, Dict };
    using List = std::vector<Value>;
    using Dict = ValueDict;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : v_(v) {}
    Value(int v) : v_(static_cast<int32_t>(v)) {}
    Value(long v) : v_(static_cast<int64_t>(v)) {}
    Value(long long v) : v_(static_cast<int64_t>(v)) {}
    Value(float v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(std::string_view v) : v_(std::string(v)) {}
    Value(DateTime v) : v_(v) {}
    Value(EnumValue v) : v_(v) {}
    template <DescribedEnum E>
    Value(E v) : v_(EnumValue::Of(v)) {}
    Value(List v) : v_(std::move(v)) {}
    Value(Dict v) : v_(std::move(v)) {}
    template <class T>
        requires(!std::is_same_v<T, Value>)
    Value(const std::vector<T>& items) : v_(List(items.begin(), items.end())) {}
    template <class T>
    Value(const std::set<T>& items) : v_(List(items.begin(), items.end())) {}
    template <class T>
    Value(const std::map<std::string, T>& entries) : v_(Dict()) {
        for (auto& [k, v] : entries) std::get<Dict>(v_).Set(k, Value(v));
    }
    template <class T>
    Value(const std::optional<T>& v) {
        if (v) *this = Value(*v);
    }
    // Any other pointer would silently become a boolean.
    template <class T>
    Value(T*) = delete;

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsDict() const { return kind() == Kind::Dict; }
    bool IsList() const { return kind() == Kind::List; }
    bool IsString() const { return kind() == Kind::String; }

    // The held value when it is of exactly that kind, else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&v_);
    }
    template <class T>
    T* If() {
        return std::get_if<T>(&v_);
    }

    // The value's text: a text itself, numbers in their decimal digits, booleans "True" or
    // "False", an enumeration value its member name, a date-time its tick count, lists and
    // dictionaries their compact JSON text, no value the empty text.
    std::string Text() const;
    static const char* KindName(Kind kind);

    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

private:
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, DateTime, EnumValue, List, Dict> v_;
};

}  // namespace Zeph
