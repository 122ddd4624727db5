#include "Scripts/Model/Interactable.h"

#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Interactable);

void Interactable::Describe(Engine::TypeInfo& t) {
    t.Field("disabled", &Interactable::disabled);
    t.Field("isArrow", &Interactable::isArrow);
    t.Field("grabable", &Interactable::grabable);
}
