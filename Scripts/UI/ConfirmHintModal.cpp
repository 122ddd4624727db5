/*
 * Builds the hint confirmation window from its own template, leaving fields and behaviour to
 * GenericUIModal.
 */
#include "Scripts/UI/ConfirmHintModal.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/UI/TemplateInstance.h"

ENGINE_REGISTER_COMPONENT(ConfirmHintModal);

void ConfirmHintModal::Describe(Engine::TypeInfo& t) { t.Inherit<GenericUIModal>(); }

ConfirmHintModal* ConfirmHintModal::Create() { return InstantiateTemplate<ConfirmHintModal>(TemplatePath); }

void ConfirmHintModal::Awake() {
    GenericUIModal::Awake();
    // Set after the base Awake so that this name stands.
    gameObject()->SetName(ObjectName);
}
