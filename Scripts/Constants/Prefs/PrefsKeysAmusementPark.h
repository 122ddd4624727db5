#pragma once

// Keys of the AmusementPark mission's own dictionary.
class PrefsKeysAmusementPark {
public:
    static constexpr float TotalPrefs = 37.0f;
    static constexpr float TotalPrefsExtras = 6.5f;
};
