#pragma once

#include <bitset>
#include <deque>
#include <set>
#include <vector>

#include "Engine/KeyCode.h"
#include "Engine/PointerEventData.h"
#include "Engine/Vector3.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen, as this frame sees it.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// A pointer change as the device reports it: a finger (pointerId 0 and up, button Touch) or a
// mouse button (pointerId -1, -2, -3 for primary, secondary, middle) going down, moving or going up.
// A mouse move with no button held is a Move of pointer -1.
struct PointerAction {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int pointerId = 0;
    PointerButton button = PointerButton::Touch;
    Vector2 position;

    static int MouseId(PointerButton b) { return -1 - static_cast<int>(b); }
    bool IsMouse() const { return pointerId < 0; }
};

// Keyboard, touch and pointer state per frame. Events queued between frames take effect at the
// start of the next one; pointer actions can be queued for a later frame, so that a gesture
// spans frames as it does on a device.
class InputState {
public:
    void QueueKeyDown(KeyCode key) { queued_.push_back({key, true}); }
    void QueueKeyUp(KeyCode key) { queued_.push_back({key, false}); }
    // A key pressed and released: down this frame, up the next.
    void QueueKeyPress(KeyCode key);

    // `framesLater` 0 is the next frame.
    void QueuePointer(const PointerAction& action, int framesLater = 0);
    // The first frame (counted as for QueuePointer) after every action already queued for `pointerId`.
    int FirstFreeFrame(int pointerId) const;
    bool HasPending() const { return !queued_.empty() || !releaseNext_.empty() || !pendingPointer_.empty(); }

    void BeginFrame();

    bool GetKey(KeyCode key) const { return held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
    bool anyKeyDown() const { return down_.any(); }

    // Fingers on the screen this frame, in the order they touched; one that lifted is still
    // here (phase Ended) in the frame it lifted. With multi-touch off, only the first finger counts.
    const std::vector<Touch>& touches() const { return touches_; }
    // The pointer actions that took effect this frame, in order, for the event system.
    const std::vector<PointerAction>& pointerActions() const { return frameActions_; }

    Vector2 mousePosition;  // the last position the pointer (mouse or finger) reported
    bool multiTouchEnabled = true;

private:
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    void ApplyKeys();
    bool ApplyTouch(const PointerAction& a);
    struct Queued {
        KeyCode key;
        bool down;
    };
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    std::vector<Queued> queued_;
    std::vector<KeyCode> releaseNext_;
    std::bitset<kKeys> held_, down_, up_;

    std::deque<std::vector<PointerAction>> pendingPointer_;
    std::vector<PointerAction> frameActions_;
    std::vector<Touch> touches_;
    std::set<int> ignoredFingers_;  // fingers that came while multi-touch was off
};

}  // namespace Engine
