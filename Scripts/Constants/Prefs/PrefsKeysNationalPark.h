#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the NationalPark mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_NATIONAL_PARK(NAME, VALUE) \
    NAME(PlateUsed) NAME(WheelUsed) NAME(DeadBodyUsed) NAME(RakeUsed) NAME(RocksUsed) NAME(BeanPodsUsed) \
    NAME(RopeUsed) NAME(CartUsed) NAME(BackpackUsed) NAME(CanoeUsed) NAME(CartWheelUsed) NAME(BambooCut) \
    NAME(CampersLeft) NAME(BodyInCanoe) NAME(BodyBackpackInCanoe) NAME(BodyBackpackRocksInCanoe) \
    NAME(TrashcanOpened) NAME(BackpackRocksThrown) NAME(BottleThrownToTrash) NAME(RaftInLake) \
    NAME(RaftInRiver) NAME(BodyInRaftHidden) NAME(BodyInRaftFront) NAME(GeyserCDiscovered) \
    NAME(DeadBodyInCanoeCamp) NAME(DeadBodyInRiver) NAME(RangerKilled) NAME(TossGuyKilled) \
    NAME(DeadBodyDisposed) NAME(ImmediateDisposal) NAME(DeadBodyInGeyser) NAME(DeadBodyBackPackInGeyser) \
    NAME(PickedBodyFromRaft)

class PrefsKeysNationalPark {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks.
    static constexpr int TotalPrefs = 33;
    static constexpr float TotalPrefsExtras = 5.5f;

    CONSTANT_TEXTS(PREFS_KEYS_NATIONAL_PARK)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_NATIONAL_PARK);
};
