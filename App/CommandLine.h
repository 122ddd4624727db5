#pragma once

#include <optional>
#include <string>
#include <vector>

namespace App {

// One line of the command language: words split on blanks, "double quotes" keep blanks, '#' starts a comment.
class CommandLine {
public:
    static std::vector<std::string> Split(const std::string& line);
    // The words from `from` up to `to` (excluded), joined by single blanks (names with blanks may be
    // given unquoted).
    static std::string Join(const std::vector<std::string>& words, size_t from, size_t to = std::string::npos);
    // A decimal number (an optional sign, digits, a point, an exponent), finite; none otherwise.
    static std::optional<float> ParseNumber(const std::string& word);
};

}  // namespace App
