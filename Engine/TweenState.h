#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Ease.h"
#include "Engine/Ref.h"
#include "Engine/Tween.h"

namespace Engine {

// One tween or sequence: its settings and where it stands. Shared by its handles, by the World's
// tween manager while it is a tween of its own, and by the sequence that holds it once it is a step.
// Subclasses say what is animated (ValueTween) or what is played (SequenceState).
class TweenState {
public:
    // Sums of float frame times land a hair short of round figures (15 frames of 1/30 s and 0.5 s).
    static constexpr double kEpsilon = 1e-6;

    virtual ~TweenState() = default;
    TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    std::string id;
    Ease ease = kDefaultEase;
    double delay = 0.0;
    bool realTime = false;
    bool paused = false;
    std::function<void()> onComplete;
    int64_t bornFrame = 0;  // the frame count when it was made

    void SetLoops(int count, LoopType type);
    int loops() const { return loops_; }
    void SetTarget(Object* target);
    Object* target() const { return target_.Get(); }
    // It had a target and that target has been destroyed.
    bool TargetGone() const { return hasTarget_ && !target_; }

    bool IsAlive() const { return status_ == Status::Waiting || status_ == Status::Running; }
    bool HasBegun() const { return begun_; }
    bool HasMoved() const { return moved_; }
    // The sequence this is a step of; null for a tween of its own.
    TweenState* parent() const { return parent_; }
    void SetParent(TweenState* parent) { parent_ = parent; }

    // The length of one loop, and of the whole tween with its delay (infinite when endless).
    virtual double Duration() const = 0;
    double Span() const;

    // A tween of its own: one update that lets `seconds` pass.
    void Advance(double seconds);
    // Goes to `time` seconds after its placement (its delay included): takes the start value once the
    // delay is over, shows the value there, runs what falls due on the way and completes at the end.
    void MoveTo(double time);
    // Shows the state at `time` without running or completing anything (the return pass of a yoyo).
    void ShowAt(double time);
    // A step of a restarting sequence plays again from its start, with the start value it took.
    void Replay();

    void Kill(bool complete);
    // Stops at once, without effect and without callback (its target is gone, or it failed).
    void Stop();
    // Lets go of what it holds (getters, setters, steps, callbacks), which also ends any cycle of
    // handles kept in its own callbacks.
    virtual void Release();

protected:
    // Takes the start values; once, when the delay is over.
    virtual void Begin() = 0;
    // Shows the state `time` seconds into one loop; `progress` is time / Duration (0 or 1 for a tween
    // without duration). `quiet`: nothing may run (a yoyo's return pass, a peek).
    virtual void Render(double time, double progress, bool quiet) = 0;
    // Every loop of a sequence runs its steps anew.
    virtual void ResetSteps() {}
    virtual void OnStopped() {}

private:
    enum class Status { Waiting, Running, Completed, Killed };

    void Move(double time, bool toEnd);
    void RenderLoop(int64_t loop, double at, bool quiet);
    void Finish();

    int loops_ = 1;  // -1: endless
    LoopType loopType_ = LoopType::Restart;
    Status status_ = Status::Waiting;
    Ref<Object> target_;
    bool hasTarget_ = false;
    bool begun_ = false;
    bool moved_ = false;      // updated as a tween of its own at least once
    bool moving_ = false;     // inside MoveTo: its own callbacks are running
    bool completeAsked_ = false;
    int64_t loop_ = 0;        // the loop being played
    double elapsed_ = 0.0;    // a tween of its own: time since its first update
    TweenState* parent_ = nullptr;
};

// Runs a tween's callback; a failure is logged and the frame goes on.
void RunTweenCallback(const std::function<void()>& callback, const std::string& id);

}  // namespace Engine
