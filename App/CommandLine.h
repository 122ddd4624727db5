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
    // `word` in lower case (ASCII letters only): command words are read in any case.
    static std::string Lower(std::string word);
    // The candidate nearest to `word` (edits of a letter, a swap of two neighbours; any case), if
    // within a distance that fits the word's length: none for one or two letters, one up to five,
    // then one more for every three letters. Empty when none is near; the first of equals wins.
    static std::string Closest(const std::string& word, const std::vector<std::string>& candidates);
};

}  // namespace App
