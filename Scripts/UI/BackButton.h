#pragma once

#include "Engine/Behaviour.h"
#include "Engine/Button.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"

// Marks the in-game back button object "BackButton"; its child "Back" is what gets hidden and shown.
class BackButton : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    Engine::Ref<Engine::Button> button;
};
