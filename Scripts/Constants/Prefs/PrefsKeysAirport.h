#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the Airport mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_AIRPORT(NAME, VALUE) \
    NAME(DeadBodyUsed) NAME(TicketNumber) NAME(TicketPrinted) NAME(CorrectTicket) NAME(TrashcanOpened) \
    NAME(DeadBodyInTrashcan) NAME(RedBaggageUsed) NAME(GreenBaggageUsed) NAME(LightBlueBaggageUsed) \
    NAME(BrownBaggageUsed) NAME(LightBrownBaggageUsed) NAME(BlueBaggageUsed) \
    NAME(RedBaggageStickersRemoved) NAME(LightBlueBaggageStickersRemoved) \
    NAME(BrownBaggageStickersRemoved) NAME(LightBrownBaggageStickersRemoved) NAME(LuggageTrolleyUsed) \
    NAME(AirlineWorkerCheckinLeft) NAME(CoinUsed) NAME(FirstAidKitOpen) NAME(CoffeeUsed) \
    NAME(PositionBag1) NAME(PositionBag2) NAME(PositionBag3) NAME(PositionBag4) NAME(SwitchDone) \
    NAME(SwitchDoneSuccess)

class PrefsKeysAirport {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks.
    static constexpr float TotalPrefs = 16.0f;
    static constexpr float TotalPrefsExtras = 2.0f;

    CONSTANT_TEXTS(PREFS_KEYS_AIRPORT)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_AIRPORT);
};
