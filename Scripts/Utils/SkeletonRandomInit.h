#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/TypeInfo.h"

// Starts a looping animation at a random point of its cycle, so that copies of one character
// do not move in step.
class SkeletonRandomInit : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::SkeletonAnimation> skelAnimation;  // its own object's
    std::string animationName;

    void Start() override;
};
