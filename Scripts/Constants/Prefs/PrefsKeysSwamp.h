#pragma once

// Keys of the Swamp mission's own dictionary.
class PrefsKeysSwamp {
public:
    static constexpr float TotalPrefs = 11.0f;
    static constexpr float TotalPrefsExtras = 2.0f;
};
