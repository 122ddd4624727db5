#pragma once

#include "Engine/Behaviour.h"

namespace Engine {
class Text;
}

// The base of the components that adjust their own object's UI text for the language.
class LocalizedWidget : public Engine::Behaviour {
protected:
    // The object's text; null, with an error naming the component and object, when it has none.
    Engine::Text* Widget(const char* type) const;
};
