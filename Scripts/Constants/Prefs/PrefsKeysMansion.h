#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the Mansion mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_MANSION(NAME, VALUE) \
    NAME(DiplomaUsed) NAME(DeadBodyUsed) NAME(MistletoeUsed) NAME(Drugged) NAME(RoomKeyOn) \
    NAME(RoomDoorOpen) NAME(RoomKnockFirst) NAME(ShedOpen) NAME(OvenOn) NAME(OvenWood) NAME(ClockOpen) \
    NAME(CakeMelted) NAME(ClockMinutes) NAME(ClockHour) NAME(ThrowSmoke) NAME(LoungSleepShout) \
    NAME(UseSpatulaOnClock) NAME(ClockAnimation) NAME(ChefKilled) NAME(ChefKilledNeedle) \
    NAME(DeadBodyDisposed) NAME(ValveStoveOn) NAME(ChloroformUsed) NAME(ChefComplained) \
    NAME(AvoidUpdateClock)

class PrefsKeysMansion {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks.
    static constexpr float TotalPrefs = 36.0f;
    static constexpr float TotalPrefsExtras = 7.0f;

    // The clock's time when the mission starts.
    static constexpr int DefaultStartHour = 9;
    static constexpr int DefaultStartMinutes = 4;
    // The ventilation outlets, by the room they open into.
    static constexpr int VentilationStairs = 1;
    static constexpr int VentilationLounge = 2;
    static constexpr int VentilationKitchen = 3;
    static constexpr int VentilationRoom = 4;

    CONSTANT_TEXTS(PREFS_KEYS_MANSION)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_MANSION);
};
