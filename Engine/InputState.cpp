/*
 * Turns queued key and pointer events into the state one frame sees. BeginFrame must run once per
 * frame: it applies the queued keys, ages the touches, then takes the front slot of the pointer
 * queue and applies its actions in order. Whatever is queued after that waits for a later
 * BeginFrame.
 */
#include "Engine/InputState.h"

#include <algorithm>

namespace Engine {

void InputState::QueueKeyPress(KeyCode key) {
    queued_.push_back({key, true});
    queued_.push_back({key, false});
}

void InputState::QueuePointer(const PointerAction& action, int framesLater) {
    // A negative delay counts as 0. On an empty queue, a delay of 2 makes three slots, the first
    // two without actions.
    const size_t slot = static_cast<size_t>(std::max(0, framesLater));
    if (pendingPointer_.size() <= slot) pendingPointer_.resize(slot + 1);
    pendingPointer_[slot].push_back(action);
}

int InputState::FirstFreeFrame(int pointerId) const {
    // Searched from the back, so the first hit is the latest: an action in slot 2 gives 3.
    for (size_t i = pendingPointer_.size(); i > 0; --i)
        for (auto& a : pendingPointer_[i - 1])
            if (a.pointerId == pointerId) return static_cast<int>(i);
    return 0;
}

void InputState::BeginFrame() {
    ApplyKeys();

    // Lifted fingers go; the others stand still unless this frame moves them.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    frameActions_.clear();
    if (pendingPointer_.empty()) return;
    std::vector<PointerAction> due = std::move(pendingPointer_.front());
    // The slot leaves the queue before it is applied, so slot 0 again means the next frame.
    pendingPointer_.pop_front();
    for (auto& a : due) {
        // Mouse actions skip the touch list; a touch that does not count moves neither the pointer
        // nor reaches the event list.
        if (!a.IsMouse() && !ApplyTouch(a)) continue;
        mousePosition = a.position;
        frameActions_.push_back(a);
    }
}

void InputState::ApplyKeys() {
    down_.reset();
    up_.reset();
    // Releases postponed from last frame come first, so a press is down for exactly one frame.
    std::vector<Queued> events;
    for (KeyCode k : releaseNext_) events.push_back({k, false});
    releaseNext_.clear();
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
    for (auto& e : events) {
        const size_t i = Index(e.key);
        if (e.down) {
            // A repeated down of a held key does not report it as pressed again.
            if (!held_[i]) down_[i] = true;
            held_[i] = true;
        } else if (held_[i]) {
            // Pressed and released within one frame: the release waits, or the key would no longer
            // be held when the game looks. Frame 1 has held and down, frame 2 has up.
            if (down_[i]) {
                releaseNext_.push_back(e.key);
                continue;
            }
            held_[i] = false;
            up_[i] = true;
        }
    }
}

// False when the action does not count: a finger ignored while multi-touch is off, or a move or
// lift of a finger that is not down.
bool InputState::ApplyTouch(const PointerAction& a) {
    const int id = a.pointerId;
    // An ignored finger stays ignored until it lifts, even if multi-touch is switched on
    // meanwhile.
    if (ignoredFingers_.count(id)) {
        if (a.kind == PointerAction::Kind::Up) ignoredFingers_.erase(id);
        return false;
    }
    // Ended touches are passed over, so a finger can land again in the frame it lifted.
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [id](const Touch& t) { return t.fingerId == id && t.phase != TouchPhase::Ended; });
    switch (a.kind) {
        case PointerAction::Kind::Down:
            if (it != touches_.end()) return false;  // already down
            if (!multiTouchEnabled &&
                std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase != TouchPhase::Ended; })) {
                ignoredFingers_.insert(id);
                return false;
            }
            touches_.push_back({id, a.position, {}, TouchPhase::Began});
            return true;
        case PointerAction::Kind::Move:
            if (it == touches_.end()) return false;
            // Moves within a frame add up: x from 10 to 14 to 17 gives a delta of 7.
            it->deltaPosition = {it->deltaPosition.x + a.position.x - it->position.x,
                                 it->deltaPosition.y + a.position.y - it->position.y};
            it->position = a.position;
            // A finger that lands and moves in the same frame stays Began, so its start is not
            // lost.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            return true;
        case PointerAction::Kind::Up:
            if (it == touches_.end()) return false;
            it->position = a.position;
            it->phase = TouchPhase::Ended;
            return true;
    }
    return false;
}

}  // namespace Engine
