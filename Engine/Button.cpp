#include "Engine/Button.h"

#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Button);

void Button::Describe(TypeInfo& t) {
    t.Field("onClick", &Button::onClick);
    t.Field("interactable", &Button::interactable);
    t.Operation("Press", &Button::Press);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace Engine
