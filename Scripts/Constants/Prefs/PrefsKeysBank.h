#pragma once

// Keys of the Bank mission's own dictionary.
class PrefsKeysBank {
public:
    static constexpr float TotalPrefs = 37.0f;
    static constexpr float TotalPrefsExtras = 9.5f;
};
