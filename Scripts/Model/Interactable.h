#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// A clickable scene object. For now only its scene flags; the tap and the use of the selected
// item on it come with the scene core.
class Interactable : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    bool disabled = false;
    bool isArrow = false;
    bool grabable = false;  // cleared by Tools::DisableGrabable
};
