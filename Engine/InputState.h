#pragma once

#include <bitset>
#include <vector>

#include "Engine/KeyCode.h"
#include "Engine/Vector3.h"

namespace Engine {

// Keyboard state per frame. Events queued between frames take effect at the start of the next one.
class InputState {
public:
    void QueueKeyDown(KeyCode key) { queued_.push_back({key, true}); }
    void QueueKeyUp(KeyCode key) { queued_.push_back({key, false}); }
    // A key pressed and released: down this frame, up the next.
    void QueueKeyPress(KeyCode key);

    void BeginFrame();

    bool GetKey(KeyCode key) const { return held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
    bool anyKeyDown() const { return down_.any(); }

    Vector2 mousePosition;
    bool multiTouchEnabled = true;

private:
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    struct Queued {
        KeyCode key;
        bool down;
    };
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    std::vector<Queued> queued_;
    std::vector<KeyCode> releaseNext_;
    std::bitset<kKeys> held_, down_, up_;
};

}  // namespace Engine
