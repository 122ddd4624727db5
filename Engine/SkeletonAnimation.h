#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Color.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// A character's skeletal animation.
class SkeletonAnimation : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    std::string skeletonData;  // resource path of the skeleton's data file
    Color color;               // the skeleton's overall colour; fades change its alpha
};

}  // namespace Engine
