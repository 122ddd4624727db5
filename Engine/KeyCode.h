#pragma once

#include <optional>
#include <string>

namespace Engine {

// Keys the game reads. The phone's back key arrives as Escape.
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Escape, Return, Space, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, LeftControl, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "Escape", "M", "Alpha1" (or "1"), case-insensitive.
std::optional<KeyCode> ParseKeyCode(const std::string& name);
std::string KeyCodeName(KeyCode key);

}  // namespace Engine
