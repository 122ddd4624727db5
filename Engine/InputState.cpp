#include "Engine/InputState.h"

namespace Engine {

void InputState::QueueKeyPress(KeyCode key) {
    queued_.push_back({key, true});
    queued_.push_back({key, false});
}

void InputState::BeginFrame() {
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
            if (!held_[i]) down_[i] = true;
            held_[i] = true;
        } else if (held_[i]) {
            if (down_[i]) {
                releaseNext_.push_back(e.key);
                continue;
            }
            held_[i] = false;
            up_[i] = true;
        }
    }
}

}  // namespace Engine
