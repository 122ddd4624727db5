#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Zeph {

// What the dynamic values know of an enumeration: its name and its members' names and values.
struct EnumType {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> members;

    const std::string* NameOf(int64_t value) const;
    bool HasMemberZero() const;
    int64_t Lowest() const;  // 0 for an enumeration without members
    // A member name, several joined by commas (their values combine), or decimal digits; none otherwise.
    std::optional<int64_t> Parse(const std::string& text) const;
};

// Specialised for each enumeration that travels in dynamic values: static const EnumType& Type().
template <class E>
struct EnumTraits;

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires {
    { EnumTraits<E>::Type() } -> std::same_as<const EnumType&>;
};

// One enumeration value with its type, as a dynamic value holds it.
struct EnumValue {
    int64_t value = 0;
    const EnumType* type = nullptr;

    template <DescribedEnum E>
    static EnumValue Of(E e) {
        return {static_cast<int64_t>(e), &EnumTraits<E>::Type()};
    }
    // The member name, or the decimal digits of a value that is no member.
    std::string Text() const;
    friend bool operator==(const EnumValue& a, const EnumValue& b) { return a.value == b.value && a.type == b.type; }
};

}  // namespace Zeph
