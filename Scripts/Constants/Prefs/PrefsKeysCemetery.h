#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the Cemetery mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_CEMETERY(NAME, VALUE) \
    NAME(CarpetUsed) NAME(PointedBarUsed) NAME(DepositDoorOpen) NAME(DeadBodyInTrashcan) \
    NAME(DeadBodyInCoffin) NAME(DeadBodyInCoffinClosed) NAME(CoffinOpen) NAME(StatusCableA) \
    NAME(StatusCableB) NAME(StatusCableC) NAME(GardnerDead) NAME(WaterZoneA) NAME(WaterZoneB) \
    NAME(WaterZoneC) NAME(ShoutZoneB) NAME(EnergyBoxShout) NAME(CableBridged)

class PrefsKeysCemetery {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks.
    static constexpr int TotalPrefs = 17;
    static constexpr float TotalPrefsExtras = 4.5f;

    CONSTANT_TEXTS(PREFS_KEYS_CEMETERY)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_CEMETERY);
};
