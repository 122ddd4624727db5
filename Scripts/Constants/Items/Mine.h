#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the Mine mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_MINE(NAME, VALUE) \
    NAME(Map) NAME(Fish) NAME(OxygenTank) NAME(Pikes) NAME(Mameluke) NAME(Camera) NAME(Jack) NAME(Rope) \
    NAME(Mallet) NAME(Pliers) NAME(FishTourists) NAME(BeachCliff) NAME(Cliff) NAME(Trashcan) NAME(Beach) \
    NAME(Papers) NAME(Cabin) NAME(Woman) NAME(Man) NAME(TableOffice) NAME(Ocean) NAME(Umbrella) \
    NAME(Container) NAME(Excavator) NAME(Miner) NAME(Tourists) NAME(Boss) NAME(Woods) NAME(RockCliff) \
    NAME(Toolbox) NAME(RocksA) NAME(RocksB) NAME(RocksCollapse) NAME(WarningSign) NAME(Car) NAME(Trunk) \
    NAME(Bag) NAME(Seagull)

class Mine {
public:
    CONSTANT_TEXTS(ITEM_IDS_MINE)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_MINE);
};
