/*
 * Translates between keys and their names through one table indexed by the key's value; parsing is
 * a linear search that ignores case.
 */
#include "Engine/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {

namespace {

// Must keep the order of KeyCode, as the position is the value. A name too few would leave a null
// pointer at the end, which Lower cannot take.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6",
    "Alpha7", "Alpha8", "Alpha9", "Escape", "Return", "Space", "Backspace", "Tab", "LeftArrow", "RightArrow",
    "UpArrow", "DownArrow", "LeftShift", "LeftControl", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9",
    "F10", "F11", "F12"};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

std::optional<KeyCode> ParseKeyCode(const std::string& name) {
    std::string wanted = Lower(name);
    // "1" is looked up as "alpha1".
    if (wanted.size() == 1 && std::isdigit(static_cast<unsigned char>(wanted[0]))) wanted = "alpha" + wanted;
    if (wanted == "back" || wanted == "esc") wanted = "escape";
    if (wanted == "enter") wanted = "return";
    // Starts past "None", so that name gives nullopt, like an unknown one.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (Lower(kNames[i]) == wanted) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string KeyCodeName(KeyCode key) {
    auto i = static_cast<size_t>(key);
    // Count and values beyond it give "None".
    return i < kNames.size() ? kNames[i] : "None";
}

}  // namespace Engine
