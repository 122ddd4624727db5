#include "Scripts/UI/SlotLayout.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(SlotLayout);

void SlotLayout::Describe(Engine::TypeInfo& t) {
    t.Field("start", &SlotLayout::start);
    t.Field("cell", &SlotLayout::cell);
    t.Field("hitSize", &SlotLayout::hitSize);
    t.Field("columns", &SlotLayout::columns);
    t.Operation("Apply", &SlotLayout::Apply);
}

void SlotLayout::Apply() {
    const int perRow = columns > 0 ? columns : 1;
    int at = 0;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        Engine::GameObject* child = gameObject()->GetChild(i);
        if (!child->activeSelf()) continue;
        Engine::Vector3& local = child->transform().localPosition;
        local.x = start.x + static_cast<float>(at % perRow) * cell.x;
        local.y = start.y - static_cast<float>(at / perRow) * cell.y;
        ++at;
        const Engine::Vector3 world = child->transform().position();
        child->area = Engine::Rect{world.x - hitSize.x / 2.0f, world.y - hitSize.y / 2.0f, hitSize.x, hitSize.y};
    }
}
