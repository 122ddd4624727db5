/*
 * Forwards the calls on a tween handle to the TweenState that its copies share. An empty handle
 * makes the setters and controls do nothing, and setters return the handle itself so that calls
 * can be chained.
 */
#include "Engine/Tween.h"

#include <algorithm>

#include "Engine/TweenState.h"

namespace Engine {

Tween::Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative delay counts as none.
    if (state_) state_->delay = std::max(0.0, static_cast<double>(seconds));
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (state_) state_->SetLoops(count, type);
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (state_) state_->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (state_) state_->SetTarget(target);
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (state_) state_->realTime = realTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // A callback given after the end is dropped, so whatever it captured is not kept by the
    // finished state.
    if (state_ && state_->IsAlive()) state_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (state_) state_->Kill(complete);
}

void Tween::Pause() {
    if (state_) state_->paused = true;
}

void Tween::Play() {
    if (state_) state_->paused = false;
}

bool Tween::IsActive() const { return state_ && state_->IsAlive(); }

// IsActive comes first because it also rules out a null state_.
bool Tween::IsPlaying() const { return IsActive() && !state_->paused; }

const std::string& Tween::Id() const {
    // Static, so that the reference returned for an empty handle stays valid after the call.
    static const std::string none;
    return state_ ? state_->id : none;
}

}  // namespace Engine
