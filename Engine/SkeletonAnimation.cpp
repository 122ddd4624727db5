#include "Engine/SkeletonAnimation.h"

#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(TypeInfo& t) {
    t.Field("skeletonData", &SkeletonAnimation::skeletonData);
    t.Field("color", &SkeletonAnimation::color);
}

}  // namespace Engine
