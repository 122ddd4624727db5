/*
 * Turns a primary click, or a call of the Press operation by name, into an onClick invocation.
 */
#include "Engine/Button.h"

#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Button);

void Button::Describe(TypeInfo& t) {
    t.Inherit<Selectable>();
    t.Field("onClick", &Button::onClick);
    t.Operation("Press", &Button::Press);
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.IsPrimary()) Press();
}

void Button::Press() {
    // Tested here so that calls by name obey it too.
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace Engine
