#pragma once

// Keys of the Airport mission's own dictionary.
class PrefsKeysAirport {
public:
    static constexpr float TotalPrefs = 16.0f;
    static constexpr float TotalPrefsExtras = 2.0f;
};
