#pragma once

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

namespace Engine {

class GameObject;

// Alpha and interactivity of a UI subtree. The groups over an object are its own and its
// parents' (enabled ones), up to and including one that ignores its parent groups.
class CanvasGroup : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the alphas of the groups over `object`.
    static float EffectiveAlpha(const GameObject& object);
    // Whether a UI element shows: active, enabled, its canvas enabled, and its own alpha times its
    // groups' above 0.
    static bool Shows(const Behaviour& element, float ownAlpha);
    // False when a group over `object` is not interactable: its controls do not take input.
    static bool AllowsInteraction(const GameObject& object);
    // False when a group over `object` does not block raycasts: the pointer passes through it.
    static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace Engine
