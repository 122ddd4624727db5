/*
 * Fills the object's own text from the child "BaseText" at start; later changes of the child are
 * not followed.
 */
#include "Scripts/UI/UpdateShadow.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Text.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(UpdateShadow);

void UpdateShadow::Describe(Engine::TypeInfo&) {}

void UpdateShadow::Start() {
    auto* own = gameObject()->GetComponent<Engine::Text>();
    auto* base = gameObject()->Find("BaseText");
    auto* baseText = base ? base->GetComponent<Engine::Text>() : nullptr;
    if (!own || !baseText) {
        // The logged name tells what is missing: the bare object name means its own text,
        // "/BaseText" the child or its text.
        Engine::Debug::LogMiss("shadow text", gameObject()->name() + (own ? "/BaseText" : ""));
        return;
    }
    own->text = baseText->text;
}
