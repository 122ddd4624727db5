/*
 * Keeps two text maps, active_ over defaults_, and converts on each typed read. SetDefaults and
 * Activate replace a whole map, while the getters share Find for the lookup and then parse
 * strictly. Nothing parsed is stored, so unconvertible text logs its warning again on every such
 * read.
 */
#include "Engine/Services/RemoteConfigValues.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "Engine/Debug.h"

namespace Engine {

namespace {

// Accepts the text only if the number uses all of it: "12" gives 12, while "12px", " 12", "+12"
// and "" give nothing.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<double> ParseReal(const std::string& text) {
    auto value = ParseWhole<double>(text);
    // from_chars also accepts "inf" and "nan", which must not reach the game or the integer cast
    // in GetInt64.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

void WarnType(const std::string& key, const std::string& text, const char* type) {
    Debug::LogWarning("remote config \"" + key + "\": \"" + text + "\" is not " + type);
}

}  // namespace

void RemoteConfigValues::SetDefaults(const RemoteConfigDefaults& defaults) {
    defaults_.clear();
    for (auto& [key, value] : defaults) defaults_[key] = TextOf(value);
}

bool RemoteConfigValues::Activate(std::map<std::string, std::string> values) {
    const bool changed = values != active_;
    active_ = std::move(values);
    return changed;
}

// An active value hides the default even when it is empty text. The pointer leads into a map, so
// it holds only until that map is next replaced.
const std::string* RemoteConfigValues::Find(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return &it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
    Debug::LogMiss("remote config key", key);
    return nullptr;
}

std::string RemoteConfigValues::GetString(const std::string& key) const {
    const std::string* text = Find(key);
    return text ? *text : "";
}

bool RemoteConfigValues::GetBool(const std::string& key) const {
    const std::string* text = Find(key);
    if (!text) return false;
    std::string lower = *text;
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127;
    // hence the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::array<const char*, 6> yes = {"true", "1", "yes", "on", "t", "y"};
    static const std::array<const char*, 7> no = {"false", "0", "no", "off", "f", "n", ""};
    if (std::find(yes.begin(), yes.end(), lower) != yes.end()) return true;
    if (std::find(no.begin(), no.end(), lower) == no.end()) WarnType(key, *text, "a boolean");
    return false;
}

int64_t RemoteConfigValues::GetInt64(const std::string& key) const {
    const std::string* text = Find(key);
    if (!text) return 0;
    if (auto whole = ParseWhole<int64_t>(*text)) return *whole;
    // Reached by text such as "1e3", which gives 1000, or "-2.9", which gives -2.
    if (auto real = ParseReal(*text)) {
        constexpr double kLimit = 9223372036854775807.0;  // 2^63, the first double past the range
        // Casting a double outside the range is undefined, so both ends are held first: "1e19"
        // reads as the largest int64_t.
        if (*real >= kLimit) return std::numeric_limits<int64_t>::max();
        if (*real <= -kLimit) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(*real);
    }
    WarnType(key, *text, "a number");
    return 0;
}

double RemoteConfigValues::GetDouble(const std::string& key) const {
    const std::string* text = Find(key);
    if (!text) return 0.0;
    if (auto real = ParseReal(*text)) return *real;
    WarnType(key, *text, "a number");
    return 0.0;
}

std::string RemoteConfigValues::TextOf(const RemoteConfigValue& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            std::array<char, 32> buffer{};
            // to_chars writes the shortest text that parses back to the same double, whatever the
            // locale: 0.1 becomes "0.1".
            auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), d);
            return ec == std::errc() ? std::string(buffer.data(), ptr) : "0";
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace Engine
