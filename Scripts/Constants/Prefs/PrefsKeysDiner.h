#pragma once

// Keys of the Diner mission's own dictionary.
class PrefsKeysDiner {
public:
    static constexpr float TotalPrefs = 15.0f;
    static constexpr float TotalPrefsExtras = 2.0f;
};
