#include "App/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace App {

std::vector<std::string> CommandLine::Split(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool quoted = false, any = false;
    for (char ch : line) {
        if (quoted) {
            if (ch == '"')
                quoted = false;
            else
                cur += ch;
            continue;
        }
        if (ch == '#') break;
        if (ch == '"') {
            quoted = any = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(ch))) {
            if (any) words.push_back(cur);
            cur.clear();
            any = false;
            continue;
        }
        cur += ch;
        any = true;
    }
    if (any) words.push_back(cur);
    return words;
}

std::string CommandLine::Join(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < words.size() && i < to; ++i) {
        if (i > from) out += ' ';
        out += words[i];
    }
    return out;
}

std::optional<float> CommandLine::ParseNumber(const std::string& word) {
    // Decimal only: no hexadecimal, no "inf" or "nan", no blanks; a leading '+' or '-' is fine.
    const char* first = word.data();
    const char* last = word.data() + word.size();
    const bool plus = first != last && *first == '+';
    if (plus) ++first;
    if (first == last || (plus && *first == '-') || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '-' || *first == '.'))
        return std::nullopt;
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (ec != std::errc() || end != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace App
