/*
 * Plays one tween or sequence along its own clock. Advance adds up frame times and hands the sum
 * to Move, which turns that absolute time into a loop and a place in it, finishes the loops passed
 * over and shows the result through RenderLoop and the subclass's Render. Reaching the end leads
 * to Finish; Kill and Stop end it early. While moving_ is set, a callback can ask for an end, but
 * releasing or completing waits until Move has left its guarded block.
 */
#include "Engine/TweenState.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "Engine/Debug.h"

namespace Engine {

namespace {

// A single update that jumps over more loops than this plays only the last of them.
constexpr int64_t kMaxLoopsPerMove = 64;

// The flag also falls when Render throws, so the tween is not left locked against later moves.
struct FlagGuard {
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;
    bool& flag_;
};

}  // namespace

void RunTweenCallback(const std::function<void()>& callback, const std::string& id) {
    if (!callback) return;
    const std::string what = id.empty() ? std::string("a tween's callback") : "the callback of tween \"" + id + "\"";
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogError(what + " failed: " + e.what());
    } catch (...) {
        Debug::LogError(what + " failed");
    }
}

void TweenState::SetLoops(int count, LoopType type) {
    if (count < 0 && parent_) {
        Debug::LogError("a step of a sequence cannot loop without end; it plays once");
        count = 1;
    }
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
}

void TweenState::SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    hasTarget_ = target != nullptr;
}

// The delay counts once, not per loop: a delay of 0.5 s and 3 loops of 2 s give 6.5 s.
double TweenState::Span() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay + Duration() * loops_;
}

void TweenState::Advance(double seconds) {
    moved_ = true;
    elapsed_ += seconds;
    MoveTo(elapsed_);
}

void TweenState::MoveTo(double time) { Move(time, false); }

void TweenState::Move(double time, bool toEnd) {
    if (!IsAlive() || moving_) return;
    if (!toEnd && time + kEpsilon < delay) return;
    bool end = true;
    {
        FlagGuard guard(moving_);
        if (!begun_) {
            begun_ = true;
            status_ = Status::Running;
            Begin();
        }
        const double d = Duration();
        const bool endless = loops_ < 0;
        int64_t loop = endless ? loop_ : loops_ - 1;
        double at = d;
        // With a delay of 0.5, loops of 2 s and a count of 3, time 5.0 gives local 4.5, loop 2 and
        // at 0.5; loops 0 and 1 are shown at their ends first. Without a duration `end` stays
        // true, so even an endless tween completes here.
        if (!toEnd && d > 0.0) {
            const double local = std::max(0.0, time - delay);
            end = !endless && local + kEpsilon >= d * loops_;
            if (!end) {
                loop = static_cast<int64_t>(std::min(std::floor(local / d), 1e15));
                at = std::min(d, local - static_cast<double>(loop) * d);
            }
        }
        // Loops passed over since the last move are finished first, so a sequence runs all their steps.
        if (loop - loop_ > kMaxLoopsPerMove) loop_ = loop - kMaxLoopsPerMove;
        while (loop_ < loop && IsAlive()) {
            RenderLoop(loop_, d, false);
            ++loop_;
            if (IsAlive()) ResetSteps();
        }
        if (IsAlive()) RenderLoop(loop_, at, false);
    }
    // This must come after the guard's scope: a nested Move returns at once while moving_ is set.
    if (completeAsked_ && IsAlive() && !end) {
        completeAsked_ = false;
        Move(time, true);
        return;
    }
    if (!IsAlive()) {
        if (!parent_) Release();
        return;
    }
    if (end) Finish();
}

void TweenState::RenderLoop(int64_t loop, double at, bool quiet) {
    const double d = Duration();
    // Odd yoyo loops run backwards: 0.5 s into loop 1 of 2 s shows 1.5 s, progress 0.75.
    const bool back = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    const double t = back ? d - at : at;
    const double progress = d > 0.0 ? t / d : (back ? 0.0 : 1.0);
    Render(t, progress, quiet || back);
}

void TweenState::ShowAt(double time) {
    if (!begun_ || status_ == Status::Killed) return;
    const double d = Duration();
    const double local = std::max(0.0, time - delay);
    int64_t loop = loops_ < 0 ? 0 : loops_ - 1;
    double at = d;
    if (d > 0.0 && (loops_ < 0 || local < d * loops_)) {
        loop = static_cast<int64_t>(std::min(std::floor(local / d), 1e15));
        at = std::min(d, local - static_cast<double>(loop) * d);
    }
    RenderLoop(loop, at, true);
}

// begun_ stays set, so Begin does not run again; a killed step stays killed.
void TweenState::Replay() {
    if (status_ == Status::Completed) status_ = Status::Running;
    loop_ = 0;
    ResetSteps();
}

void TweenState::Kill(bool complete) {
    if (!IsAlive()) return;
    if (TargetGone()) {
        Stop();
        return;
    }
    if (moving_) {  // from one of its own callbacks: done once that returns
        if (complete) {
            completeAsked_ = true;
        } else {
            status_ = Status::Killed;
            OnStopped();
        }
        return;
    }
    if (!complete) {
        Stop();
        return;
    }
    // The time is ignored when toEnd is set. A tween still waiting begins here first, delay or
    // not.
    Move(0.0, true);
    // A step completed by hand stays ended when its sequence loops.
    if (status_ == Status::Completed) status_ = Status::Killed;
}

void TweenState::Stop() {
    if (!IsAlive()) return;
    status_ = Status::Killed;
    OnStopped();
    if (!parent_ && !moving_) Release();
}

void TweenState::Finish() {
    status_ = Status::Completed;
    // A step may be replayed and keeps its callback; a tween of its own hands it over before
    // Release clears it.
    std::function<void()> callback = parent_ ? onComplete : std::move(onComplete);
    if (!parent_) Release();
    RunTweenCallback(callback, id);
}

void TweenState::Release() { onComplete = nullptr; }

}  // namespace Engine
