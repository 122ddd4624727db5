#pragma once

// Keys of the Mine mission's own dictionary.
class PrefsKeysMine {
public:
    static constexpr float TotalPrefs = 31.0f;
    static constexpr float TotalPrefsExtras = 5.0f;
};
