#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the Mine mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_MINE(NAME, VALUE) \
    NAME(FishUsed) NAME(JackUsed) NAME(RopeUsed) NAME(PikesPickedFromWheel) NAME(PikesUsed) \
    NAME(OxygenTubeUsed) NAME(CabinOpened) NAME(DeadBodyTiedUp) NAME(LockOpened) NAME(RopeInCliff) \
    NAME(CurrentNode) NAME(BossKilled) NAME(PolaroidBossKilled) NAME(ZoneADiscovered) \
    NAME(ZoneBDiscovered) NAME(CliffDiscovered) NAME(CollapseDiscovered) NAME(CameFromBeach) \
    NAME(ShowNeedMapMessage) NAME(DeadBodyInWood) NAME(DeadBodyCliff) NAME(MinerKilled) \
    NAME(MineCollapsed) NAME(TrunkOpen) NAME(ExcavatorFlatTire) NAME(ExcavatorFlatTireNoJack) \
    NAME(EarthquakeFaked)

class PrefsKeysMine {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks.
    static constexpr float TotalPrefs = 31.0f;
    static constexpr float TotalPrefsExtras = 5.0f;

    CONSTANT_TEXTS(PREFS_KEYS_MINE)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_MINE);
};
