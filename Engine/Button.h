#pragma once

#include "Engine/Behaviour.h"
#include "Engine/Callback.h"
#include "Engine/PointerHandlers.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// A UI button: a click runs its on-click binding while it is interactable.
class Button : public Behaviour, public IPointerClickHandler {
public:
    static void Describe(TypeInfo& t);

    Callback onClick;
    bool interactable = true;

    void OnPointerClick(PointerEventData& data) override;
    void Press();
};

}  // namespace Engine
