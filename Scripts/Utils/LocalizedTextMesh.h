#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// Carries the text key of a mesh text, which shows no localized text; kept so scenes can name it.
class LocalizedTextMesh : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    std::string key;
};
