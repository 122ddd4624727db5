#pragma once

// Keys of the Cemetery mission's own dictionary.
class PrefsKeysCemetery {
public:
    static constexpr int TotalPrefs = 17;
    static constexpr float TotalPrefsExtras = 4.5f;
};
