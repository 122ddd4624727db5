#pragma once

// Keys of the OilStation mission's own dictionary.
class PrefsKeysOileStation {
public:
    static constexpr float TotalPrefs = 8.0f;
    static constexpr float TotalPrefsExtras = 0.5f;
};
