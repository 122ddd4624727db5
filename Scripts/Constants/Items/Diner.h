#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The inventory items and clickable scene objects of the Diner mission.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_DINER(NAME, VALUE) \
    NAME(Keys) NAME(Shovel) NAME(Pizza) NAME(Beer) NAME(Cash) NAME(Microphone) NAME(Truck) \
    NAME(FlatteningMachine) NAME(TipsJar) NAME(JukeBox) NAME(Trucker) NAME(Dirt) NAME(BackDoor) \
    NAME(FrontDoor) NAME(Bar) NAME(Waitress) NAME(Floor) NAME(Worker) NAME(Hole) NAME(Trashcan) \
    NAME(WarningSign)

class Diner {
public:
    CONSTANT_TEXTS(ITEM_IDS_DINER)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_DINER);
};
