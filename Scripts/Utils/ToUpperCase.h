#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// Puts its object's UI text into capitals once, before the first frame.
class ToUpperCase : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);
    void Start() override;
    // Capitals of UTF-8 text by the rules of the language in force (the stored one, else the
    // device's), every letter of every script: Turkish "i" becomes a dotted capital.
    static std::string Upper(const std::string& text);
    // By the rules of a language of the game ("en", "tr", "kr"...).
    static std::string Upper(const std::string& text, const std::string& language);
};
