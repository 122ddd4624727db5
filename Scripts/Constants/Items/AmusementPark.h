#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the AmusementPark mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_AMUSEMENT_PARK(NAME, VALUE) \
    NAME(Pin) NAME(BendedPin) NAME(MetallicBall) NAME(Ball) NAME(MetallicBallPainted) NAME(FakeVomit) \
    NAME(Bucket) NAME(BucketWater) NAME(CausticSoda) NAME(BonesDeco) NAME(Weight50) \
    VALUE(Weight10_1, "Weight101") VALUE(Weight10_2, "Weight102") VALUE(Weight10_3, "Weight103") \
    NAME(Weight5) NAME(WoolGloves) NAME(NonSlipWoolGloves) NAME(OilCanEmpty) NAME(Pliers) \
    NAME(OilCanFull) NAME(Silicone) NAME(Flyer) NAME(Balls) NAME(Cart) NAME(DizzyMan) NAME(Weights) \
    NAME(Paint) NAME(Trashcan) NAME(Rabbit) NAME(GreenBear) NAME(PinkBear) NAME(BigBall) \
    NAME(AttendantRide) NAME(Barrel) NAME(Mickey) NAME(Weight) NAME(BoxesPad) NAME(DepositFloor) \
    NAME(DepositShelves) NAME(Pins) NAME(SeeSaw) NAME(Dumbbell) NAME(Faucet) NAME(Controller) NAME(Lock) \
    NAME(Pad) NAME(Canon) NAME(AttendantToss) NAME(Dumpster) NAME(HountedHouseFloor) \
    NAME(SecurityCordon) NAME(Pot) NAME(Blanket) NAME(PerformingArea) NAME(DepositDoor) \
    NAME(DepositAlley)

class AmusementPark {
public:
    CONSTANT_TEXTS(ITEM_IDS_AMUSEMENT_PARK)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_AMUSEMENT_PARK);
};
