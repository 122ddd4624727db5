#pragma once

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"

// The persistent in-mission controller. For now only its hint flags, which the progress
// bookkeeping raises; input, pause and the mission's finish are added with the scene core.
class GameController : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);
    // The live controller, created when there is none.
    static GameController* Instance();

    bool newHint = false;  // a new hint is waiting to be announced
    bool moreAds = false;  // a request for a deeper hint is pending

    void Awake() override;

private:
    static Engine::Ref<GameController> instance_;
};
