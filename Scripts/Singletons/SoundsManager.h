#pragma once

#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Singletons/SoundFx.h"

// The persistent sound manager. For now only one-off effects: each plays on a source of its own,
// removed when the clip ends. Music, volumes and the rest come with the sound work.
class SoundsManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);
    // The live manager, created (surviving scene loads) when there is none.
    static SoundsManager* Instance();

    void Awake() override;
    // One of the effects, picked at random; nothing for an empty list.
    void PlaySound(const std::vector<SoundFx>& clips);

private:
    static Engine::Ref<SoundsManager> instance_;
};
