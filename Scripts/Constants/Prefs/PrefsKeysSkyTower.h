#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the SkyTower mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_SKY_TOWER(NAME, VALUE) \
    NAME(TicketsUsed) NAME(DeadBodyUsed) NAME(WaterUsed) NAME(GumUsed) NAME(CoinStuck) NAME(CoinUsed) \
    NAME(SunglassesUsed) NAME(DrawerOpen) NAME(CarOpen) NAME(TrunkOpen) NAME(Locker14Open) \
    NAME(StringBalloons) NAME(WrenchBalloons) NAME(BalloonsTerrace) NAME(WentToBathroom) \
    NAME(ElevatorCodeTimes) NAME(WinchBroken) NAME(EasyMoneyShout) NAME(GuardKilled) \
    NAME(DeadBodyThrown) NAME(DeadBodyInBungee) NAME(AttendantLeft) NAME(DeadBodyThrownTerrace) \
    NAME(DoctoredWaterUsed) NAME(DeadBodySimulated) NAME(DeadBodySimulatedFailed) \
    NAME(ComeBackFromBungee) NAME(SkyTowerBinocularsUseGum) NAME(BodyChecked) NAME(PreviousScene) \
    NAME(ElevatorCodeGiven) NAME(PhoneEgg1Called) NAME(PhoneEgg2Called) NAME(BathroomUnlocked) \
    NAME(ElevatorDiscovered) NAME(BathroomDiscovered) NAME(CameToElevatorFromScene) NAME(ShownFarAway)

class PrefsKeysSkyTower {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks.
    static constexpr float TotalPrefs = 33.0f;
    static constexpr float TotalPrefsExtras = 3.5f;

    CONSTANT_TEXTS(PREFS_KEYS_SKY_TOWER)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_SKY_TOWER);
};
