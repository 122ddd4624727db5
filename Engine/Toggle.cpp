/*
 * Flips a switch on a primary click while it is interactable, and notifies listeners only of a
 * real change.
 */
#include "Engine/Toggle.h"

#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Toggle);

void Toggle::Describe(TypeInfo& t) {
    t.Inherit<Selectable>();
    t.Field("isOn", &Toggle::isOn);
    t.Field("onValueChanged", &Toggle::onValueChanged);
    t.Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    // Stored before the call, so a listener that reads isOn sees the new state.
    isOn = value;
    onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.IsPrimary() && IsInteractable()) SetIsOn(!isOn);
}

}  // namespace Engine
