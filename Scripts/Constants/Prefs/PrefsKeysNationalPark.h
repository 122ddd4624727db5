#pragma once

// Keys of the NationalPark mission's own dictionary.
class PrefsKeysNationalPark {
public:
    static constexpr int TotalPrefs = 33;
    static constexpr float TotalPrefsExtras = 5.5f;
};
