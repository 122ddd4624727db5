#pragma once

// Keys of the SkyTower mission's own dictionary.
class PrefsKeysSkyTower {
public:
    static constexpr float TotalPrefs = 33.0f;
    static constexpr float TotalPrefsExtras = 3.5f;
};
