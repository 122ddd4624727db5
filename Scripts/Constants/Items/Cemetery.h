#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the Cemetery mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_CEMETERY(NAME, VALUE) \
    NAME(Map) NAME(GarbageBin) NAME(Keys) NAME(Carpet) NAME(Pliers) NAME(ParrotKey) NAME(PointedBar) \
    NAME(DeadBodyTrashcan) NAME(DepositDoor) NAME(Wheelbarrow) NAME(Gravel) NAME(Gardner) \
    NAME(DepositShelves) NAME(ReceptionFloor) NAME(CableA) NAME(CableB) NAME(CableC) NAME(BoxA) \
    NAME(BoxB) NAME(BoxC) NAME(MarbleTomb) NAME(Coffin) NAME(Fence) NAME(Table) NAME(MausoleumFloor) \
    NAME(ElectricBox)

class Cemetery {
public:
    CONSTANT_TEXTS(ITEM_IDS_CEMETERY)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_CEMETERY);
};
