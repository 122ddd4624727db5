#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// Puts its object's UI text into capitals once, before the first frame.
class ToUpperCase : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);
    void Start() override;
    // Capitals of UTF-8 text: ASCII and the Latin-1 letters (the game's languages); the rest stays.
    static std::string Upper(const std::string& text);
};
