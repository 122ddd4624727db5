#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// A shadow text: at start it copies the text of its child "BaseText" once.
class UpdateShadow : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    void Start() override;
};
