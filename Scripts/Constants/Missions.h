#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The 13 mission names. A mission's name is also its save-store dictionary and the prefix of
// its room scenes' names.
#define MISSION_NAMES(NAME, VALUE) \
    NAME(Mansion) NAME(NationalPark) NAME(SkyTower) NAME(Cemetery) NAME(OilStation) NAME(Mine) \
    NAME(Diner) NAME(Swamp) NAME(AmusementPark) NAME(Rocketry) NAME(Airport) NAME(Bank) NAME(Cruise)

class Missions {
public:
    CONSTANT_TEXTS(MISSION_NAMES)
    // In declaration order, which is not the play order: that comes from the mission catalogue.
    static constexpr std::array All = CONSTANT_ARRAY(MISSION_NAMES);
};
