#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// Lets the pointer pass through the transparent parts of its object's UI image.
class Pixmap : public Engine::Behaviour {
public:
    static constexpr float kAlphaThreshold = 0.5f;
    static void Describe(Engine::TypeInfo& t);
    void Start() override;
};
