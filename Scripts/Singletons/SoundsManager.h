#pragma once

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"
#include "Scripts/Singletons/SoundFx.h"

// The persistent player of effects: the one-shot effects the menus play.
class SoundsManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);
    // The live manager, made on first use.
    static SoundsManager* Instance();

    void PlaySound(SoundFx clip);

    void Awake() override;

private:
    static Engine::Ref<SoundsManager> instance_;
};
