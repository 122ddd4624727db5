#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the Cruise mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_CRUISE(NAME, VALUE) \
    NAME(KeyCardFirstClass) NAME(KeyCardThirdClass) NAME(ThreadRoll) NAME(Tuner) NAME(SoundRecorder) \
    NAME(HeliumTank) NAME(HeliumBalloon) NAME(HeliumBalloonThread) NAME(DeflatedBalloon) NAME(Money) \
    NAME(Coin) NAME(CoinThread) NAME(BedBlanket) NAME(Dish) NAME(Spoon) NAME(DishSpoon) \
    NAME(RoomService) NAME(RoomServiceBody) NAME(ElectricKettle) NAME(ElectricKettleWater) \
    NAME(ElectricKettleWaterHot) NAME(WaterCup) NAME(Blood) NAME(Sea) NAME(FirsClassFloor) NAME(Man) \
    NAME(Woman) NAME(CageDoor) NAME(Oar) NAME(Bed) NAME(Sink) NAME(KeyPad) NAME(ElectricKettleBase) \
    NAME(WoodFrame) NAME(HotelKeyCards) NAME(Computer) NAME(Fridge) NAME(WaterDispenser) NAME(Concierge) \
    NAME(SushiFree) NAME(Cabinet) NAME(Balcony) NAME(SecurityCamera) NAME(DoorRoom) NAME(Room) \
    NAME(Nurse) NAME(Seller) NAME(Cage) NAME(CarpetedFloor) NAME(Stage) NAME(Room1) NAME(Room2) \
    NAME(Suggestions) NAME(SlotMachine) NAME(BarCloset) NAME(Drummer) NAME(Guitarist) NAME(Singer) \
    NAME(ConciergeDoor) NAME(InfirmaryDoor) NAME(BarTable) NAME(CardReader)

class Cruise {
public:
    CONSTANT_TEXTS(ITEM_IDS_CRUISE)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_CRUISE);
};
