#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the OilStation mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_OIL_STATION(NAME, VALUE) \
    NAME(Barrel) NAME(IronRod) NAME(ConcreteBlock) NAME(Ocean) NAME(Platform) NAME(Railing) NAME(Lid)

class OilStation {
public:
    CONSTANT_TEXTS(ITEM_IDS_OIL_STATION)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_OIL_STATION);
};
