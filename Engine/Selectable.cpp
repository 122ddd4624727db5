/*
 * Registers the Selectable component, describes its field by name, and combines that flag with the
 * active state and canvas groups.
 */
#include "Engine/Selectable.h"

#include "Engine/CanvasGroup.h"
#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Selectable);

void Selectable::Describe(TypeInfo& t) { t.Field("interactable", &Selectable::interactable); }

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

}  // namespace Engine
