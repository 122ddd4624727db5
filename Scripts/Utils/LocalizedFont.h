#pragma once

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"

namespace Engine {
class Text;
}

// Russian: makes the text `text` (any object's) bold, once, when this object comes up.
class LocalizedFont : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);
    void Awake() override;

    Engine::Ref<Engine::Text> text;
};
