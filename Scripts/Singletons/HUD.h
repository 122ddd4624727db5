#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// The persistent heads-up display. For now only the flag the hotspot reveal reads; the panels,
// transitions and outcome screens come with the scene core.
class HUD : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    static inline bool ShowingLost = false;  // the police (red) panel is up
};
