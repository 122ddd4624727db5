#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

// Every constant list is written once, as a macro that takes two others: NAME(Id) for a text
// constant whose value is its own name, VALUE(Id, "text") for one whose value differs. A class
// expands the list into its members and into the array of its texts, so a constant's name, its
// value and its place in the array cannot drift apart. Enumerations use one-argument lists.
#define CONSTANT_TEXT_NAME(id) static constexpr const char* id = #id;
#define CONSTANT_TEXT_VALUE(id, text) static constexpr const char* id = text;
#define CONSTANT_ITEM_NAME(id) id,
#define CONSTANT_ITEM_VALUE(id, text) id,
#define CONSTANT_ENUM_MEMBER(id) id,
#define CONSTANT_ENUM_NAME(id) #id,

// The members of a list: one `static constexpr const char*` per entry, in a class body.
#define CONSTANT_TEXTS(LIST) LIST(CONSTANT_TEXT_NAME, CONSTANT_TEXT_VALUE)
// The texts of a list in list order, as a std::array (in the same class body, after the members).
#define CONSTANT_ARRAY(LIST) std::array{LIST(CONSTANT_ITEM_NAME, CONSTANT_ITEM_VALUE)}

namespace ConstantNames {

// The name of an enumeration value by its table of names; "" for a value outside the table.
template <typename Enum, std::size_t N>
constexpr const char* NameOf(const std::array<const char*, N>& names, Enum value) {
    static_assert(std::is_signed_v<std::underlying_type_t<Enum>>);
    auto index = static_cast<std::underlying_type_t<Enum>>(value);
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : "";
}

// The enumeration value with that name (exact, case-sensitive), if there is one.
template <typename Enum, std::size_t N>
constexpr std::optional<Enum> ValueNamed(const std::array<const char*, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace ConstantNames
