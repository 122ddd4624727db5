/*
 * Folds the canvas groups over an object into one alpha or one yes-or-no answer. The three queries
 * share a walk that starts at the object and climbs its parents, and each passes a callback that
 * says whether to go on. Results are not stored, so a changed field counts at the next query.
 */
#include "Engine/CanvasGroup.h"

#include "Engine/Canvas.h"
#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(TypeInfo& t) {
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {

// Calls `fn` on each group over `object`, nearest first; `fn` returns false to stop.
template <class F>
void ForEachGroupOver(const GameObject& object, F&& fn) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool last = false;
        for (auto& c : o->components()) {
            auto* g = ComponentCast<const CanvasGroup>(c.get());
            if (!g || !g->IsAlive() || !g->enabled()) continue;
            if (!fn(*g)) return;
            // The stop waits until the object's remaining components are visited, so other groups
            // on the same object still count.
            last = last || g->ignoreParentGroups;
        }
        if (last) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1.0f;
    ForEachGroupOver(object, [&](const CanvasGroup& g) {
        // A group alpha of 0.5 under a parent group of 0.5 gives 0.25.
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::Shows(const Behaviour& element, float ownAlpha) {
    const Canvas* canvas = Canvas::Over(*element.gameObject());
    return element.isActiveAndEnabled() && (!canvas || canvas->enabled()) &&
           ownAlpha * EffectiveAlpha(*element.gameObject()) > 0.0f;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assignment is also the continue flag: the first group that refuses ends the walk with
    // the result false.
    ForEachGroupOver(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroupOver(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

}  // namespace Engine
