#pragma once

// Keys of the Cruise mission's own dictionary.
class PrefsKeysCruise {
public:
    static constexpr float TotalPrefs = 37.0f;
    static constexpr float TotalPrefsExtras = 7.5f;
};
