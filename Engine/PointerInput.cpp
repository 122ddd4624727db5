/*
 * Turns taps and drags into pointer actions queued on the current world's input, one frame apart.
 * Tap and Drag find the centres of their objects' areas and leave the queueing to TapAt and
 * DragBetween. Only a tap on an object without an area skips the queue and sends its events
 * directly.
 */
#include "Engine/PointerInput.h"

#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/InputState.h"
#include "Engine/PointerHandlers.h"
#include "Engine/World.h"

namespace Engine {

namespace {

PointerAction Action(PointerAction::Kind kind, PointerButton button, Vector2 at) {
    const int id = button == PointerButton::Touch ? 0 : PointerAction::MouseId(button);
    return {kind, id, button, at};
}

// Whether anything that takes pointer events is at `point` now: the front object or a parent.
bool Reachable(Vector2 point) {
    // Nothing under the point gives a null front object, so the loop is skipped and the result is
    // false.
    for (GameObject* o = EventSystem::Current().RaycastFront(point); o; o = o->parent())
        if (EventSystem::TakesPointer(*o)) return true;
    return false;
}

}  // namespace

bool PointerInput::TakesPointer(const GameObject& target) { return EventSystem::TakesPointer(target); }

void PointerInput::TapAt(Vector2 point, PointerButton button) {
    InputState& input = World::Current().input();
    const auto down = Action(PointerAction::Kind::Down, button, point);
    // Starting at the pointer's first free frame keeps this press from mixing with a gesture
    // already queued for the same pointer id.
    const int first = input.FirstFreeFrame(down.pointerId);
    input.QueuePointer(down, first);
    input.QueuePointer(Action(PointerAction::Kind::Up, button, point), first + 1);
}

bool PointerInput::Tap(GameObject& target, PointerButton button) {
    if (target.area) {
        const Vector2 centre = target.area->Center();
        TapAt(centre, button);
        // Tells what is under the centre now, not when the tap plays. The tap stays queued even
        // when this is false, and true may be due to an object covering the target.
        return Reachable(centre);
    }
    if (!TakesPointer(target)) return false;
    PointerEventData data;
    data.button = button;
    data.target = &target;
    data.hit = &target;
    data.pointerPress = &target;
    World::Current().input().mousePosition = data.position;
    EventSystem& events = EventSystem::Current();
    // A handler may destroy the target; ref then reads as empty and the remaining events are not
    // sent.
    Ref<GameObject> ref(&target);
    events.Send<IPointerDownHandler>(&target, data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
    if (ref) events.Send<IPointerUpHandler>(&target, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    if (ref) events.Send<IPointerClickHandler>(&target, data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    return true;
}

void PointerInput::DragBetween(Vector2 from, Vector2 to, PointerButton button) {
    InputState& input = World::Current().input();
    const auto down = Action(PointerAction::Kind::Down, button, from);
    const int first = input.FirstFreeFrame(down.pointerId);
    input.QueuePointer(down, first);
    for (int i = 1; i <= kDragSteps; ++i) {
        // The cast avoids integer division, which would give 0 until the last step. From x 0 to
        // 100 the moves fall at 20, 40, 60, 80 and 100, in frames first + 1 to first + 5; the
        // release follows in first + 6.
        const float t = static_cast<float>(i) / kDragSteps;
        const Vector2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        input.QueuePointer(Action(PointerAction::Kind::Move, button, at), first + i);
    }
    input.QueuePointer(Action(PointerAction::Kind::Up, button, to), first + kDragSteps + 1);
}

bool PointerInput::Drag(GameObject& from, GameObject& to, PointerButton button) {
    if (!from.area || !to.area) return false;
    DragBetween(from.area->Center(), to.area->Center(), button);
    return true;
}

}  // namespace Engine
