#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the Diner mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_DINER(NAME, VALUE) \
    NAME(WaitressCleaning) NAME(JukeBoxOn) NAME(PizzaUsed) NAME(DeadBodyInTrashcan) \
    NAME(TruckBackDoorOpen) NAME(TruckBackDoorUnlocked) NAME(MicrophoneOpen) NAME(TrashcanOpen) \
    NAME(HoleDigged) NAME(BodyInHole) NAME(HoleCovered) NAME(BeerInFloor) NAME(WorkersLeft) \
    NAME(TruckerWokenUp) NAME(LowMusicShout) NAME(ClickBackDoorFisrtTime)

class PrefsKeysDiner {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks.
    static constexpr float TotalPrefs = 15.0f;
    static constexpr float TotalPrefsExtras = 2.0f;

    CONSTANT_TEXTS(PREFS_KEYS_DINER)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_DINER);
};
