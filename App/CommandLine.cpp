#include "App/CommandLine.h"

#include <cctype>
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
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    if (end != word.c_str() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace App
