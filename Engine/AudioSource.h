#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// Plays one clip. There is no sound device: playback follows the game clock.
class AudioSource : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    std::string clip;  // the clip's resource name
    float volume = 1.0f;
    bool loop = false;
};

}  // namespace Engine
