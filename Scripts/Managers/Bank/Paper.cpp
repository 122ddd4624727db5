/*
 * Handles the look, place and clicks of one strip, but decides nothing: a click goes to the
 * PaperModal found by name, whose ClickStrip calls back into Select and PlaceAt.
 */
#include "Scripts/Managers/Bank/Paper.h"

#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Managers/Bank/PaperModal.h"

ENGINE_REGISTER_COMPONENT(Paper);

void Paper::Describe(Engine::TypeInfo& t) {
    t.Field("over", &Paper::over);
    t.Field("normal", &Paper::normal);
    t.Field("pos", &Paper::pos);
    t.Operation("Success", &Paper::Success);
}

void Paper::OnPointerClick(Engine::PointerEventData&) {
    Engine::GameObject* window = Engine::GameObject::FindGlobal(PaperModal::ObjectName);
    if (PaperModal* modal = window ? window->GetComponent<PaperModal>() : nullptr) modal->ClickStrip(*this);
}

// Without an image the strip still counts as selected, which is what ClickStrip looks at.
void Paper::Select(bool on) {
    selected = on;
    if (auto* image = gameObject()->GetComponent<Engine::Image>()) image->overrideSprite = on ? over : normal;
}

void Paper::PlaceAt(int slot, float x) {
    pos = slot;
    Engine::Transform& t = gameObject()->transform();
    t.localPosition = {x, t.localPosition.y, 0.0f};
    // The area is kept in world units from its left edge, so it is worked out after the move:
    // centre 100 and width 130 give 35.
    if (gameObject()->area) {
        const Engine::Vector3 world = t.position();
        gameObject()->area->x = world.x - gameObject()->area->width / 2.0f;
    }
}

void Paper::Success() {
    Engine::GameObject* window = Engine::GameObject::FindGlobal(PaperModal::ObjectName);
    PaperModal* modal = window ? window->GetComponent<PaperModal>() : nullptr;
    if (modal && modal->successCallback) modal->successCallback();
}
