#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the AmusementPark mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_AMUSEMENT_PARK(NAME, VALUE) \
    NAME(SeeSawPos) NAME(WeightOnSeeSaw) NAME(WeightsUsed) NAME(BodyInCannon) NAME(BodyInPad) \
    NAME(BodyInPot) NAME(BodyInTrashcan) NAME(BodyOnSeeSaw) NAME(BodyInBarrel) NAME(DepositDoorUnlocked) \
    NAME(BlanketOff) NAME(CurrentSwitchIndex) NAME(DeadBodyUsed) NAME(ShootCanon) NAME(TrashcanOpened) \
    NAME(OilCanUsed) NAME(FlyerThrown) NAME(TossGuyKilled) NAME(BonesDecoSuccess) NAME(WaterInPot) \
    NAME(SodaInPot) NAME(BodyWeightFound) NAME(BodyWeightFoundShout) NAME(FakeVomitUsed) \
    NAME(MickeyGavePin) NAME(PinsAttempts) NAME(BucketUsed) NAME(Weight5Used) NAME(Weight10Used) \
    NAME(Weight50Used) NAME(ShowMechanism) NAME(BarrelLocked) NAME(BarrelOpen) NAME(TossGuyTalked) \
    NAME(MetallicBallPaintedOnCounter) NAME(RabbitDownLoc) NAME(PinkBearDownLoc) NAME(GreenBearDownLoc) \
    NAME(BigBallDownLoc) NAME(PinsDownLoc)

class PrefsKeysAmusementPark {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks.
    static constexpr float TotalPrefs = 37.0f;
    static constexpr float TotalPrefsExtras = 6.5f;

    CONSTANT_TEXTS(PREFS_KEYS_AMUSEMENT_PARK)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_AMUSEMENT_PARK);
};
