#pragma once

#include <string>
#include <variant>

namespace Engine {

// The argument of an operation called by name: none, or one int, float, text or bool.
using OperationArg = std::variant<std::monostate, int, float, std::string, bool>;

enum class ArgKind { None, Int, Float, Text, Bool };

inline ArgKind ArgKindOf(const OperationArg& arg) {
    switch (arg.index()) {
        case 1: return ArgKind::Int;
        case 2: return ArgKind::Float;
        case 3: return ArgKind::Text;
        case 4: return ArgKind::Bool;
        default: return ArgKind::None;
    }
}

// Whether a value of kind `given` can be passed to an operation that takes `wanted`:
// the same kind, or numbers, which convert between int and float.
inline bool ArgKindsFit(ArgKind wanted, ArgKind given) {
    const auto number = [](ArgKind k) { return k == ArgKind::Int || k == ArgKind::Float; };
    return wanted == given || (number(wanted) && number(given));
}

template <class T>
constexpr ArgKind ArgKindFor() {
    if constexpr (std::is_same_v<T, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<T, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<T, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<T, std::string>)
        return ArgKind::Text;
    else
        static_assert(sizeof(T) == 0, "an operation argument is an int, float, text or bool");
}

}  // namespace Engine
