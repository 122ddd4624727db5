#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the OilStation mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_OILE_STATION(NAME, VALUE) \
    NAME(BarrelOpened) NAME(BodyInBarrel) NAME(StoneInBarrel) NAME(DeadBodyInOcean) \
    NAME(DeadBodyInBarrelOcean) NAME(BarrelInOcean) NAME(TutorialStep) NAME(TutorialStop)

class PrefsKeysOileStation {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks.
    static constexpr float TotalPrefs = 8.0f;
    static constexpr float TotalPrefsExtras = 0.5f;

    CONSTANT_TEXTS(PREFS_KEYS_OILE_STATION)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_OILE_STATION);
};
