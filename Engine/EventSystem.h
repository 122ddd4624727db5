#pragma once

#include <cstdint>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/InputState.h"
#include "Engine/PointerEventData.h"
#include "Engine/Ref.h"
#include "Engine/Vector3.h"

namespace Engine {

class GameObject;
class World;

// Routes pointer input to the objects under the pointer: press, release, click, enter, exit,
// begin drag, drag, end drag and drop. One per World; it runs right after the frame's input
// takes effect.
//
// What is under a point (RaycastAll): every active object whose `area` contains it, except those
// under a disabled canvas or a canvas group that does not block raycasts, and those whose Image is
// disabled or not a raycast target. Front first: UI (objects under a Canvas) before scene objects; then the higher
// canvas sorting order; then the higher sprite sorting order; then the object drawn later, which
// is the later one in depth-first order over the loaded scenes and then the surviving objects
// (a later sibling before an earlier one, a child before its parent).
//
// A press goes to the front object's nearest down handler (itself or a parent), a click to the
// nearest click handler when the release is over the same handler. A press that moves
// `pixelDragThreshold` or more becomes a drag of the nearest drag handler and is no longer a
// click; at its release the object under the pointer gets the drop.
class EventSystem {
public:
    explicit EventSystem(World& world) : world_(world) {}

    static EventSystem& Current();

    int pixelDragThreshold = 10;  // screen units

    std::vector<GameObject*> RaycastAll(Vector2 point) const;
    GameObject* RaycastFront(Vector2 point) const;

    // While one lives, raycasts find what they would have found when it was made, from a list of
    // what rays can hit made once: for many raycasts over a world that nothing changes in between
    // (a model of the screen, a search for an uncovered point). They nest.
    class Batch {
    public:
        // The outermost batch open on `events`, unique in the process; 0 when none is open.
        static uint64_t Open(const EventSystem& events) { return events.batches_ ? events.batchId_ : 0; }
        explicit Batch(EventSystem& events);
        // The outermost batch may take rays as if the subtrees of `lifted` were not there (the
        // screen with a panel put away); a nested one sees what the outermost sees.
        Batch(EventSystem& events, const std::vector<const GameObject*>& lifted);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        EventSystem& events_;
    };

    // Applies this frame's pointer actions, then follows the pointers that did not move
    // (what is under them may have changed).
    void Process(const std::vector<PointerAction>& actions);

    // Sends one event to the handler components of `target`; whether any took it.
    template <class Handler>
    bool Send(GameObject* target, PointerEventData& data, void (Handler::*event)(PointerEventData&), const char* name);
    // The first object from `start` up its parents with a live component that takes `Handler`.
    template <class Handler>
    static GameObject* HandlerOver(GameObject* start);
    // Whether `object` has a component that takes any pointer event.
    static bool TakesPointer(const GameObject& object);
    // Whether a pointer on the screen can reach the object now: its area (if it has one) lies at
    // least partly on the screen and nothing about it turns rays away.
    static bool Reachable(const GameObject& object);

private:
    struct Pointer {
        int id = 0;
        PointerButton button = PointerButton::Touch;
        Vector2 position, pressPosition, delta;
        bool pressed = false, dragging = false, eligibleForClick = false;
        Ref<GameObject> press, click, drag;
        std::vector<Ref<GameObject>> hovered;  // the object under the pointer and its parents
    };

    static bool Hovers(const Pointer& p) { return p.id >= -1; }  // fingers and the mouse, not its other buttons
    PointerEventData Data(const Pointer& p, GameObject* hit) const;
    void MoveTo(Pointer& p, Vector2 position);
    void Hover(Pointer& p, GameObject* hit);
    void Press(Pointer& p);
    void DragStep(Pointer& p);
    void Release(Pointer& p);

    using Rank = std::tuple<bool, int, int, size_t>;  // UI, canvas order, sprite order, drawing order
    struct Hit {
        GameObject* object;
        Rank rank;
    };
    // Every object a ray can hit where its area lies, with its rank; with `point`, those whose area holds it.
    std::vector<Hit> Hittable(const Vector2* point) const;

    World& world_;
    std::map<int, Pointer> pointers_;
    int batches_ = 0;
    uint64_t batchId_ = 0;
    std::vector<Hit> batch_;  // what rays can hit while a batch lives
};

}  // namespace Engine

// Template definitions need the full object and behaviour types.
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/World.h"

namespace Engine {

template <class Handler>
bool EventSystem::Send(GameObject* target, PointerEventData& data, void (Handler::*event)(PointerEventData&),
                       const char* name) {
    if (!target) return false;
    std::vector<Ref<Component>> comps;
    for (auto& c : target->components()) comps.push_back(Ref<Component>(c.get()));
    bool taken = false;
    for (auto& ref : comps) {
        Component* c = ref.Get();
        auto* h = ComponentCast<Handler>(c);
        if (!h) continue;
        if (auto* b = ComponentCast<Behaviour>(c); b && !b->isActiveAndEnabled()) continue;
        data.target = target;
        taken = true;
        world_.RunSafely(name, *c, [&] { (h->*event)(data); });
    }
    return taken;
}

template <class Handler>
GameObject* EventSystem::HandlerOver(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        for (auto& c : o->components()) {
            if (!c->IsAlive() || !ComponentCast<Handler>(c.get())) continue;
            if (auto* b = ComponentCast<Behaviour>(c.get()); b && !b->isActiveAndEnabled()) continue;
            return o;
        }
    return nullptr;
}

}  // namespace Engine
