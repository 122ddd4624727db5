#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// Marks a hotspot object in a scene; nothing reads it at run time.
class Hotspot : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    bool important = false;
};
