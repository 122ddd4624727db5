#include "Engine/PointerInput.h"

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/InputState.h"
#include "Engine/PointerHandlers.h"
#include "Engine/World.h"

namespace Engine {

namespace {

template <class Handler, class Fn>
void Send(GameObject& target, Fn&& fn) {
    std::vector<Ref<Component>> comps;
    for (auto& c : target.components()) comps.push_back(Ref<Component>(c.get()));
    for (auto& ref : comps) {
        Component* c = ref.Get();
        auto* h = dynamic_cast<Handler*>(c);
        if (!h) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        World::Current().RunSafely("pointer event", *c, [&] { fn(*h); });
    }
}

}  // namespace

bool PointerInput::TakesPointer(const GameObject& target) {
    for (auto& c : target.components())
        if (dynamic_cast<IPointerDownHandler*>(c.get()) || dynamic_cast<IPointerUpHandler*>(c.get()) ||
            dynamic_cast<IPointerClickHandler*>(c.get()))
            return true;
    return false;
}

bool PointerInput::Tap(GameObject& target, PointerButton button) {
    if (!TakesPointer(target)) return false;
    PointerEventData data;
    data.button = button;
    data.target = &target;
    if (target.area) data.position = target.area->Center();
    World::Current().input().mousePosition = data.position;
    Ref<GameObject> ref(&target);
    Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (ref) Send<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (ref) Send<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    return true;
}

}  // namespace Engine
