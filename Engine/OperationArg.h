#pragma once

#include <string>
#include <variant>

namespace Engine {

// The argument of an operation called by name: none, or one int, float or text.
using OperationArg = std::variant<std::monostate, int, float, std::string>;

enum class ArgKind { None, Int, Float, Text };

}  // namespace Engine
