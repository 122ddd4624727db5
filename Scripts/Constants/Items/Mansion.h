#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the Mansion mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_MANSION(NAME, VALUE) \
    NAME(RoomKey) NAME(ShedKey) NAME(Diploma) NAME(EmptyFrame) NAME(DiplomaFrame) NAME(CanOpener) \
    NAME(Needle) NAME(DeadBodyFrozen) NAME(DeadBodyPieces) NAME(Shovel) NAME(Log) NAME(Chloroform) \
    NAME(WoolBall) NAME(GasMask) NAME(Matches) NAME(Invitation) NAME(Mistletoe) NAME(WoolMistletoe) \
    NAME(Spatula) NAME(RoomDoor) NAME(SwimmingPool) NAME(Clock) NAME(SmokeMachine) NAME(Sink) \
    NAME(Railing) NAME(Chef) NAME(DiplomaDoor) NAME(String) NAME(HallwayWall) NAME(CandyBowl) NAME(Desk) \
    NAME(RoomChair) NAME(ShedClosed) NAME(ShedOpened) NAME(Shed) NAME(Grass) NAME(LiquidNitrogen) \
    NAME(Stove) NAME(Valves) NAME(BasementShelves) NAME(BasementDoor) NAME(WashingMachine) \
    NAME(LivingTable) NAME(KitchenTable) NAME(LoungeTable) NAME(ClockDoor) NAME(Dancer1) NAME(Dancer2) \
    NAME(Dancer3) NAME(Dancer4) NAME(Dancer5) NAME(DJ) NAME(Ventilation)

class Mansion {
public:
    CONSTANT_TEXTS(ITEM_IDS_MANSION)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_MANSION);
};
