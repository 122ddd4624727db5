#include "Scripts/Model/Interactable.h"

#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Interactable);

void Interactable::Describe(Engine::TypeInfo& t) {
    t.Field("callback", &Interactable::callback);
    t.Field("disabled", &Interactable::disabled);
    t.Field("isArrow", &Interactable::isArrow);
    t.Field("grabable", &Interactable::grabable);
    t.Field("key", &Interactable::key);
    t.Operation("ShowCornerText", &Interactable::ShowCornerText);
}

void Interactable::Start() {}
void Interactable::OnPointerClick(Engine::PointerEventData&) {}
void Interactable::OnPointerDown(Engine::PointerEventData&) {}
void Interactable::OnPointerUp(Engine::PointerEventData&) {}
void Interactable::DoCombination() {}
void Interactable::ShowCornerText() {}
void Interactable::CleanCornerText() {}
std::string Interactable::GetStringName(const std::string& pName) const { return pName; }
