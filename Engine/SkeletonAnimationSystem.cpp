/*
 * Registers a step and a completion query with the World, advances the skeletons that added
 * themselves, and hands them their shared data. Results are remembered per resource path, failures
 * included, so a bad file is reported once per system.
 */
#include "Engine/SkeletonAnimationSystem.h"

#include "Engine/AssetError.h"
#include "Engine/Debug.h"
#include "Engine/DocumentCache.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/World.h"

namespace Engine {

SkeletonAnimationSystem::SkeletonAnimationSystem(World& world) : world_(world) {
    // Both callbacks capture `this`, so the system must stay at its address for as long as the
    // world may call them.
    world_.AddFrameSystem(
        World::Phase::Animation, [this] { Tick(); }, [this](double seconds) { return HasCompletionWithin(seconds); });
}

void SkeletonAnimationSystem::Add(SkeletonAnimation& skeleton) {
    skeletons_.push_back(Ref<SkeletonAnimation>(&skeleton));
}

std::shared_ptr<const SkeletonData> SkeletonAnimationSystem::Data(const std::string& resourcePath) {
    if (auto it = data_.find(resourcePath); it != data_.end()) return it->second;
    const std::string path = world_.AssetPath(resourcePath) + ".json";
    // Static, so parsed files are shared by every system in the process, while data_ belongs to
    // this one.
    static DocumentCache<SkeletonData> made;
    std::shared_ptr<const SkeletonData> data;
    try {
        data = made.Get(path, SkeletonData::FromJson);
        if (!data) Debug::LogMiss("skeleton", path);
    } catch (const AssetError& e) {
        Debug::LogError(e.what());
    }
    // Null is stored too; otherwise each later request would try and log again.
    data_[resourcePath] = data;
    return data;
}

void SkeletonAnimationSystem::Tick() {
    const float dt = world_.clock().deltaTime;
    // Skeletons that wake during the step (a listener making a template) start with the next frame.
    const size_t count = skeletons_.size();
    // Goes by index because a listener may add a skeleton, and the vector's growth would
    // invalidate iterators. Destroyed skeletons are removed only after the loop, so no index
    // shifts during it.
    for (size_t i = 0; i < count; ++i) {
        SkeletonAnimation* s = skeletons_[i].Get();
        if (s && s->isActiveAndEnabled()) s->Advance(dt);
    }
    std::erase_if(skeletons_, [](const Ref<SkeletonAnimation>& s) { return !s; });
}

bool SkeletonAnimationSystem::HasCompletionWithin(double seconds) const {
    if (world_.clock().timeScale <= 0.0f) return false;  // game time stands still: nothing comes due
    for (auto& ref : skeletons_) {
        const SkeletonAnimation* s = ref.Get();
        // A skeleton with nothing to complete answers infinity, which fails this test for any
        // finite `seconds`.
        if (s && s->isActiveAndEnabled() && s->SecondsToNextCompletion() <= seconds) return true;
    }
    return false;
}

}  // namespace Engine
