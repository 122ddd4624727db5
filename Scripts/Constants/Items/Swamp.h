#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the Swamp mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_SWAMP(NAME, VALUE) \
    NAME(Mop) NAME(BloodyMop) NAME(FishingRod) NAME(Wheelbarrow) NAME(Clothes) NAME(WheelbarrowBody) \
    NAME(Blood) NAME(Faucet) NAME(Fireplace) NAME(Carpet) NAME(Stairs) NAME(Armchair) NAME(Cabin) \
    NAME(Dock) NAME(River) NAME(Crocodile) NAME(Counter) NAME(Grass)

class Swamp {
public:
    CONSTANT_TEXTS(ITEM_IDS_SWAMP)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_SWAMP);
};
