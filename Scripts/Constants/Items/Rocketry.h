#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the Rocketry mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_ROCKETRY(NAME, VALUE) \
    NAME(HandPump) NAME(Keys) NAME(Boat) NAME(NOS) NAME(Wrench) NAME(Band) NAME(Ladder) NAME(Cargo) \
    NAME(CargoRocket) NAME(Coat) NAME(Cone) NAME(Scisors) NAME(Glue) NAME(FabricGlued) NAME(Fabric) \
    NAME(Rod) NAME(Sand) NAME(ChemicalLights) NAME(Street) NAME(ManholeCover) NAME(Rocket) NAME(Bed) \
    NAME(Closet) NAME(Garage) NAME(RocketBase) NAME(Scaffold) NAME(TV) NAME(FlatWindow) \
    NAME(ConstructionFloor) NAME(Rods) NAME(Sewer) NAME(Dumpster) NAME(WaterSewer) NAME(ClubWindow) \
    NAME(ClubFloor) NAME(Car) NAME(Trunk) NAME(ParkingSpace) NAME(ClubDoor) NAME(Bicycle) \
    NAME(Motorcycle)

class Rocketry {
public:
    CONSTANT_TEXTS(ITEM_IDS_ROCKETRY)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_ROCKETRY);
};
