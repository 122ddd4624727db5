#pragma once

#include "Engine/Callback.h"
#include "Engine/PointerHandlers.h"
#include "Engine/Selectable.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// A UI button: a click (touch or the primary mouse button) runs its on-click binding while it
// is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeInfo& t);

    Callback onClick;

    void OnPointerClick(PointerEventData& data) override;
    void Press();
};

}  // namespace Engine
