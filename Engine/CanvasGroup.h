#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// Alpha and interactivity of a UI subtree.
class CanvasGroup : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Engine
