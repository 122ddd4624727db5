#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the Swamp mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_SWAMP(NAME, VALUE) \
    NAME(DeadBodyThrown) NAME(ClothesBurnt) NAME(BloodCleaned) NAME(LostLake) NAME(BodyInFire) \
    NAME(MopCleaned) NAME(CrocodileOpen)

class PrefsKeysSwamp {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks.
    static constexpr float TotalPrefs = 11.0f;
    static constexpr float TotalPrefsExtras = 2.0f;

    CONSTANT_TEXTS(PREFS_KEYS_SWAMP)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_SWAMP);
};
