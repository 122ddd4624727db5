#pragma once

#include "Engine/PointerEventData.h"
#include "Engine/Vector3.h"

namespace Engine {

class GameObject;

// Gestures as a player makes them, for the runner and for tests. They are queued as device input
// (finger 0 for touch, or a mouse button) and played out from the next frame on, after any
// gesture of the same pointer already queued; the event system routes them (see EventSystem).
class PointerInput {
public:
    // A tap on `target`. With an area: down at its centre in the next frame, up the frame after,
    // routed through the raycast, so that whatever covers the centre takes it. Without an area:
    // down, up and click straight to `target`'s handlers, at once (objects the pointer cannot
    // reach by position). False when nothing there takes pointer events.
    static bool Tap(GameObject& target, PointerButton button = PointerButton::Touch);
    static void TapAt(Vector2 point, PointerButton button = PointerButton::Touch);

    // A press on the centre of `from`'s area, moved in kDragSteps frames to the centre of `to`'s
    // area and released there: begin drag, drags and end drag for what is under `from`, the drop
    // for what is under the end point. False (nothing queued) when either has no area.
    static bool Drag(GameObject& from, GameObject& to, PointerButton button = PointerButton::Touch);
    static void DragBetween(Vector2 from, Vector2 to, PointerButton button = PointerButton::Touch);

    // Whether `target` has a component that takes pointer events.
    static bool TakesPointer(const GameObject& target);

    static constexpr int kDragSteps = 5;
};

}  // namespace Engine
