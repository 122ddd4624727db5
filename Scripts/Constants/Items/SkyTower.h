#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the SkyTower mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_SKY_TOWER(NAME, VALUE) \
    NAME(Tickets) NAME(Hanger) NAME(Wrench) NAME(Laxative) NAME(String) NAME(Wheelchair) \
    NAME(WheelchairBody) NAME(WheelchairBodyGlasses) NAME(Sunglasses) NAME(Coin) NAME(Mameluke) \
    NAME(DoctoredWater) NAME(Gum) NAME(Water) NAME(Plant) NAME(Guard) NAME(Wardrobe) NAME(CenterTable) \
    NAME(Carpet) NAME(WardrobeDrawer) NAME(Balloons) NAME(BalloonsWrench) NAME(BalloonsString) \
    NAME(PublicPhone) NAME(Bungee) NAME(WaterAttendant) NAME(Attendant) NAME(WaterBucket) NAME(Winch) \
    NAME(City) NAME(Binoculars) NAME(Locker1) NAME(Locker2) NAME(Locker3) NAME(Locker4) NAME(Locker5) \
    NAME(Locker6) NAME(Locker7) NAME(Locker8) NAME(Locker9) NAME(Locker10) NAME(Locker11) NAME(Locker12) \
    NAME(Locker13) NAME(Locker14) NAME(Locker15) NAME(Locker16) NAME(MamelukeHanger) NAME(Car) \
    NAME(Trunk) NAME(CoinSlot) NAME(PhoneOff) NAME(CoinSlotPhone)

class SkyTower {
public:
    CONSTANT_TEXTS(ITEM_IDS_SKY_TOWER)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_SKY_TOWER);
};
