#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the Cruise mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_CRUISE(NAME, VALUE) \
    NAME(TalkedPickUpStethoscope) NAME(NurseLeft) NAME(BodyInServiceCart) NAME(CartInCorridor) \
    NAME(CartCalled) NAME(ProstituteCalled) NAME(SoundRecorderInSuggestions) NAME(HasRecordedPassword) \
    NAME(ConciergeDoorUnlocked) NAME(ConciergeGuyLeft) NAME(ConciergeGuyOpeningDoor) NAME(OpenTuner) \
    NAME(FridgeOpen) NAME(BloodUsed) NAME(CoinInMachine) NAME(BalloonInCamera) NAME(MoneyInSlotMachine) \
    NAME(PickedWater) NAME(MoneyFound) NAME(SheetsDown) NAME(CageOpen) NAME(CageDown) \
    NAME(PhoneEgg2Called) NAME(TicketCalled) NAME(ThrownKeyCardToSea) NAME(KeyCardFirstClassReturned) \
    NAME(BodyInCage) NAME(BodyEaten) NAME(ElectricKettleWater) NAME(ElectricKettleWaterHot) \
    NAME(RestaurantPeopleLeft) NAME(BloodInBody) NAME(NurseKilled) NAME(ManDeckKilled) \
    NAME(WomanDeckLeft) NAME(ConciergeExcuseNumber) NAME(BandLeft) NAME(ClosetOpen) \
    NAME(DeadBodyInFirstClass) NAME(DeadBodyInCabinet) NAME(SushiMelted) NAME(TunerPuzzleDone) \
    NAME(RoomCabinetOpen) NAME(SellerKilled) NAME(NurseTalkedRestaurant) NAME(ThirdClassRoomOpen) \
    NAME(FirstClassRoomOpen) NAME(CardInReader) NAME(CardInBox) VALUE(DeadBodyRoom, "42") \
    NAME(ThirdClassCardNumber) NAME(ThirdClassCardNumberCorrect)

class PrefsKeysCruise {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks.
    // What the winning road records: 23 pick-ups and 18 steps.
    static constexpr float TotalPrefs = 41.0f;
    static constexpr float TotalPrefsExtras = 7.5f;

    CONSTANT_TEXTS(PREFS_KEYS_CRUISE)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_CRUISE);
};
