#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the NationalPark mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_NATIONAL_PARK(NAME, VALUE) \
    NAME(Cart) NAME(CartWheel) NAME(CanoeWheel) NAME(Machete) NAME(Wheel) NAME(Rope) NAME(Bamboo) \
    NAME(Raft) NAME(Plate) NAME(Rake) NAME(Rocks) NAME(SwissArmyKnife) NAME(Map) NAME(Backpack) \
    NAME(BackpackRocks) NAME(DeadBodyBackpackRocks) NAME(DeadBodyBackpack) NAME(Bottle) NAME(BeanPods) \
    NAME(Paddle) NAME(Rattle) NAME(Canoe) NAME(ParkRanger) NAME(Wood) NAME(SnakeSign) NAME(Fridge) \
    NAME(Camper1) NAME(Camper2) NAME(Camper3) NAME(Trashcan) NAME(River) NAME(GrassCamp) NAME(LakeCamp) \
    NAME(GrassRiver) NAME(LawnMower) NAME(PathLimit) NAME(Shed) NAME(Geyser) NAME(BambooForest) \
    NAME(RoadEntrance) NAME(ParkSign)

class NationalPark {
public:
    CONSTANT_TEXTS(ITEM_IDS_NATIONAL_PARK)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_NATIONAL_PARK);
};
