/*
 * Translates enumeration values to and from text by scanning the member list. Parse tries the
 * whole text as a number before it looks for names, and EnumValue::Text falls back to digits, so a
 * value without a name still makes the round trip.
 */
#include "Zeph/EnumType.h"

#include <algorithm>
#include <charconv>

namespace Zeph {

namespace {

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::optional<int64_t> ParseInteger(const std::string& s) {
    int64_t v = 0;
    // from_chars takes no leading plus, so it is stepped over; a lone "+" stays and fails.
    const char* first = s.data() + (s.size() > 1 && s[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || first == s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

const std::string* EnumType::NameOf(int64_t value) const {
    // Members sharing a value yield the name listed first.
    for (auto& [n, v] : members)
        if (v == value) return &n;
    return nullptr;
}

bool EnumType::HasMemberZero() const { return NameOf(0) != nullptr; }

int64_t EnumType::Lowest() const {
    if (members.empty()) return 0;
    return std::min_element(members.begin(), members.end(), [](auto& a, auto& b) { return a.second < b.second; })
        ->second;
}

std::optional<int64_t> EnumType::Parse(const std::string& text) const {
    if (auto digits = ParseInteger(Trim(text))) return digits;
    int64_t combined = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string part = Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        auto it = std::find_if(members.begin(), members.end(), [&](auto& m) { return m.first == part; });
        // One part that matches no member voids the whole text. With A = 1 and B = 4, "A, B" gives
        // 5.
        if (it == members.end()) return std::nullopt;
        combined |= it->second;
        if (comma == std::string::npos) return combined;
        start = comma + 1;
    }
}

std::string EnumValue::Text() const {
    if (type)
        if (const std::string* n = type->NameOf(value)) return *n;
    return std::to_string(value);
}

}  // namespace Zeph
