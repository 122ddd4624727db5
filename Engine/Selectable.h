#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// Base of the UI controls (button, toggle, slider, drop-down): whether the player can use it.
class Selectable : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    bool interactable = true;

    // Interactable, active and enabled, and no canvas group over it says otherwise.
    bool IsInteractable() const;
};

}  // namespace Engine
