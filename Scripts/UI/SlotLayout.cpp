/*
 * Lays out the active children of its object in a grid, row by row, and gives each a hit rectangle
 * in world space. Apply remembers the local transforms up the parent chain and each slot's last
 * result. A repeated call with nothing moved still writes local positions but skips the world
 * positions.
 */
#include "Scripts/UI/SlotLayout.h"

#include <cstring>

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(SlotLayout);

namespace {

// The same bits: a value that compares equal but is not the same (a zero of the other sign) may
// place a child elsewhere.
template <class T>
bool Same(const T& a, const T& b) {
    // Fits only types without padding, whose stray bytes could make equal values differ.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void SlotLayout::Describe(Engine::TypeInfo& t) {
    t.Field("start", &SlotLayout::start);
    t.Field("cell", &SlotLayout::cell);
    t.Field("hitSize", &SlotLayout::hitSize);
    t.Field("columns", &SlotLayout::columns);
    t.Operation("Apply", &SlotLayout::Apply);
}

void SlotLayout::Apply() {
    bool still = Same(placedHitSize_, hitSize);
    placedHitSize_ = hitSize;
    size_t depth = 0;
    for (const Engine::GameObject* o = gameObject(); o; o = o->parent(), ++depth) {
        const Engine::Transform& t = o->transform();
        const Link link{t.localPosition, t.localScale, t.localRotationZ};
        if (depth == chain_.size()) {
            chain_.push_back(link);
            still = false;
        } else if (!Same(chain_[depth].position, link.position) || !Same(chain_[depth].scale, link.scale) ||
                   !Same(chain_[depth].rotation, link.rotation)) {
            chain_[depth] = link;
            still = false;
        }
    }
    // A shorter chain, as after a move to a higher parent, drops its leftover links and counts as
    // a change.
    if (depth != chain_.size()) {
        chain_.resize(depth);
        still = false;
    }

    const int perRow = columns > 0 ? columns : 1;
    size_t at = 0;
    int column = 0, row = 0;  // at's cell, counted rather than divided out: every frame, every slot
    Engine::GameObject* self = gameObject();
    for (size_t i = 0, n = self->childCount(); i < n; ++i) {
        Engine::GameObject* child = self->GetChild(i);
        // An inactive child takes no cell. With 3 columns the fifth active child gets column 1,
        // row 1.
        if (!child->activeSelf()) continue;
        Engine::Vector3& local = child->transform().localPosition;
        local.x = start.x + static_cast<float>(column) * cell.x;
        local.y = start.y - static_cast<float>(row) * cell.y;
        if (++column == perRow) {
            column = 0;
            ++row;
        }
        if (at == placed_.size()) placed_.emplace_back();
        Placed& p = placed_[at++];
        // Records belong to slots, not children: when another child moves into a slot, its own
        // area differs from the record and is computed afresh.
        if (still && Same(p.local, local) && child->area && Same(p.area, *child->area)) continue;
        const Engine::Vector3 world = child->transform().position();
        child->area = Engine::Rect{world.x - hitSize.x / 2.0f, world.y - hitSize.y / 2.0f, hitSize.x, hitSize.y};
        p = {local, *child->area};
    }
    placed_.resize(at);
}
