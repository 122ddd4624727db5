/*
 * Keeps steps sorted by start time and plays them as the timeline advances. Render either moves
 * the reached tweens and fires callbacks, or, when quiet, only shows the state at a time without
 * firing any. Stopping, replaying and releasing are passed on to the step tweens.
 */
#include "Engine/SequenceState.h"

#include <algorithm>

#include "Engine/Debug.h"

namespace Engine {

bool SequenceState::CanAdd() const {
    if (IsAlive()) return true;
    Debug::LogError("a step cannot be added to a sequence that has ended");
    return false;
}

void SequenceState::Place(Step step) {
    // The step added last, not the latest in time: inserting at 0.5 after a step at 3 leaves 0.5
    // here.
    lastStart_ = step.at;
    // upper_bound places a step behind those with the same time: a new 1 among 0, 1, 1, 2 goes to
    // index 3.
    auto pos = std::upper_bound(steps_.begin(), steps_.end(), step.at, [](double at, const Step& s) { return at < s.at; });
    steps_.insert(pos, std::move(step));
}

void SequenceState::AddTween(double at, const std::shared_ptr<TweenState>& tween) {
    if (!tween || !CanAdd()) return;  // an empty handle: whoever made it has said why
    // Also checks the sequences around this one, since adding any of them would close a loop.
    for (const TweenState* s = this; s; s = s->parent())
        if (s == tween.get()) {
            Debug::LogError("a sequence cannot be a step of itself");
            return;
        }
    if (tween->parent()) {
        Debug::LogError("a tween that is a step of a sequence cannot be added to another one");
        return;
    }
    if (!tween->IsAlive() || tween->HasMoved() || tween->HasBegun()) {
        Debug::LogError("a tween that has started or ended cannot become a step of a sequence");
        return;
    }
    if (tween->loops() < 0) {
        Debug::LogError("an endless tween cannot be a step of a sequence; it plays once");
        tween->SetLoops(1, LoopType::Restart);
    }
    tween->SetParent(this);
    Place({std::max(0.0, at), tween, nullptr, false});
}

void SequenceState::AddCallback(double at, std::function<void()> callback) {
    if (!CanAdd()) return;
    Place({std::max(0.0, at), nullptr, std::move(callback), false});
}

void SequenceState::AddInterval(double seconds) {
    if (!CanAdd()) return;
    // An interval is no step; it only pushes the end out. With the end at 2, adding 0.5 makes the
    // next Append start at 2.5, while LastStart stays the same.
    intervalEnd_ = Duration() + std::max(0.0, seconds);
}

double SequenceState::Duration() const {
    double end = intervalEnd_;
    for (auto& s : steps_) end = std::max(end, s.at + (s.tween ? s.tween->Span() : 0.0));
    return end;
}

void SequenceState::Render(double time, double, bool quiet) {
    if (quiet) {
        // The state forward play leaves at `time`: steps not reached yet at their start values (the
        // earliest one last), then the reached ones in order, each where it stands at that time.
        for (size_t i = steps_.size(); i-- > 0;)
            if (steps_[i].at > time + kEpsilon) Show(steps_[i], time);
        for (auto& step : steps_)
            if (step.at <= time + kEpsilon) Show(step, time);
        return;
    }
    // By index: a callback may add steps or end the sequence.
    for (size_t i = 0; i < steps_.size(); ++i) {
        const double at = steps_[i].at;
        if (at > time + kEpsilon) break;
        // The shared pointer keeps the tween alive even if moving it leads to the steps being
        // released.
        if (std::shared_ptr<TweenState> t = steps_[i].tween) {
            if (!t->IsAlive()) continue;
            if (t->TargetGone())
                t->Stop();
            else
                t->MoveTo(time - at);
        } else if (!steps_[i].fired) {
            // Set before the call, so rendering again from inside the callback does not fire it
            // twice.
            steps_[i].fired = true;
            // Copied because the callback may add steps, which can move the one it is stored in.
            std::function<void()> callback = steps_[i].callback;
            RunTweenCallback(callback, id);
        }
        if (!IsAlive()) return;
    }
}

void SequenceState::Show(const Step& step, double time) {
    const std::shared_ptr<TweenState>& t = step.tween;
    if (!t) return;
    if (t->TargetGone())
        t->Stop();
    else
        t->ShowAt(time - step.at);
}

void SequenceState::ResetSteps() {
    for (auto& s : steps_) {
        s.fired = false;
        if (s.tween) s.tween->Replay();
    }
}

void SequenceState::OnStopped() {
    for (auto& s : steps_)
        if (s.tween) s.tween->Stop();
}

void SequenceState::Release() {
    // Moved out first, so anything that reaches this sequence while its steps are released finds
    // an empty list.
    auto steps = std::move(steps_);
    steps_.clear();
    for (auto& s : steps)
        if (s.tween) s.tween->Release();
    TweenState::Release();
}

}  // namespace Engine
