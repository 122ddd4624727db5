#pragma once

// Keys of the Rocketry mission's own dictionary.
class PrefsKeysRocketry {
public:
    static constexpr float TotalPrefs = 37.0f;
    static constexpr float TotalPrefsExtras = 9.5f;
};
