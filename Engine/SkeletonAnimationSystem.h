#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SkeletonData.h"

namespace Engine {

class SkeletonAnimation;
class World;

// The World's skeletal animation: advances every awake, active skeleton in the animation phase of
// each frame, on game time, and keeps the skeletons' data files read once per run.
// Reach it with World::Service<SkeletonAnimationSystem>().
class SkeletonAnimationSystem {
public:
    explicit SkeletonAnimationSystem(World& world);

    void Add(SkeletonAnimation& skeleton);
    // The data file of a resource path; null when it is missing (a counted miss, once) or malformed (an error).
    std::shared_ptr<const SkeletonData> Data(const std::string& resourcePath);

    void Tick();
    // Whether an animation played once completes within `seconds` of game time.
    bool HasCompletionWithin(double seconds) const;

private:
    World& world_;
    std::vector<Ref<SkeletonAnimation>> skeletons_;  // in the order they woke
    std::map<std::string, std::shared_ptr<const SkeletonData>> data_;  // null for a missing or bad file
};

}  // namespace Engine
