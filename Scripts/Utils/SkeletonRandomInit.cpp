/*
 * At start, finds the skeletal animation on its own object and plays the named animation in a loop
 * from a random time; if either is missing, it logs an error and stops.
 */
#include "Scripts/Utils/SkeletonRandomInit.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(SkeletonRandomInit);

void SkeletonRandomInit::Describe(Engine::TypeInfo& t) { t.Field("animationName", &SkeletonRandomInit::animationName); }

void SkeletonRandomInit::Start() {
    skelAnimation = GetComponent<Engine::SkeletonAnimation>();
    if (!skelAnimation) {
        Engine::Debug::LogError("SkeletonRandomInit on \"" + name() + "\": no skeletal animation");
        return;
    }
    const Engine::SkeletonData* data = skelAnimation->data();
    // Looked up first because its duration limits the random time: 2 seconds gives a start between
    // 0 and 2.
    const Engine::AnimationData* animation = data ? data->FindAnimation(animationName) : nullptr;
    if (!animation) {
        // The scene's own animation stays.
        Engine::Debug::LogError("SkeletonRandomInit on \"" + name() + "\": no animation \"" + animationName + "\"");
        return;
    }
    const float t = Engine::Random::Range(0.0f, animation->duration);
    // The time is set on the entry that SetAnimation returns, so the animation has to be started
    // first.
    if (auto entry = skelAnimation->SetAnimation(0, animationName, true)) entry->SetTrackTime(t);
}
