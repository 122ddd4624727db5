#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zeph {

// The JSON node tree: objects keep their keys in insertion order.
using Node = nlohmann::ordered_json;

// Readings and writing of a node, the way the value mapping and the store rely on them.
class JsonNode {
public:
    // Compact JSON text (no blanks, no line breaks). Numbers never use exponent form, so a number
    // reads back as the same value anywhere; a non-finite number is written as null.
    static std::string Compact(const Node& node);
    // A text nested deeper than Engine::JsonDepth::kLimit: refused before any tree is built.
    class TooDeep : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };
    // Throws a nlohmann::json::exception on text that is no JSON (or a number beyond double
    // range), TooDeep on text nested too deep.
    static Node Parse(const std::string& text);
    // Parse, except that a member of a top-level object nested too deep is left out, its name added
    // to `dropped`, rather than refusing the whole text: one bad value of a dictionary costs only
    // that value. Anything else too deep throws TooDeep; text that is no JSON std::invalid_argument.
    static Node ParseDroppingDeep(const std::string& text, std::vector<std::string>& dropped);

    // The shortest decimal digits that read back as `value`, without exponent: 2, 0.5, 100000000000000000000.
    static std::string NumberText(double value);

    // Text reading: a string itself, a number its digits, a boolean "True" or "False", null
    // "null", objects and arrays the empty text.
    static std::string Text(const Node& node);
    // Double reading: a number's value; any other node its text parsed as a number, else 0.
    static double Double(const Node& node);
    // Whole-number readings: a number truncated toward zero (saturating at the type's range), any
    // other node its text parsed as a whole number, else 0.
    static int64_t Long(const Node& node);
    static int32_t Int(const Node& node);
    static float Float(const Node& node) { return static_cast<float>(Double(node)); }
    // Boolean reading: a boolean's value, null false, else its text as "true"/"false" (any case),
    // else whether that text is not empty (so every number reads as true).
    static bool Bool(const Node& node);

    static void AppendString(std::string& out, const std::string& text);

private:
    static void Append(std::string& out, const Node& node);
};

}  // namespace Zeph
