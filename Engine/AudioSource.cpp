#include "Engine/AudioSource.h"

#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(TypeInfo& t) {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("loop", &AudioSource::loop);
}

}  // namespace Engine
