#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// A renderer the game only switches on and off (through `enabled`).
class MeshRenderer : public Behaviour {
public:
    static void Describe(TypeInfo& t);
};

}  // namespace Engine
