#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/TweenState.h"

namespace Engine {

// A sequence: tweens and callbacks placed on one timeline. A step starts (takes its start value)
// when the timeline reaches it; steps at the same time run in the order they were added.
class SequenceState final : public TweenState {
public:
    // Where the steps go: the end of the timeline so far, and the start of the step added last.
    double End() const { return Duration(); }
    double LastStart() const { return lastStart_; }

    // Each logs an error and changes nothing when the step cannot be taken.
    void AddTween(double at, const std::shared_ptr<TweenState>& tween);
    void AddCallback(double at, std::function<void()> callback);
    void AddInterval(double seconds);

    double Duration() const override;
    void Release() override;

protected:
    void Begin() override {}
    void Render(double time, double progress, bool quiet) override;
    void ResetSteps() override;
    void OnStopped() override;

private:
    struct Step {
        double at = 0.0;
        std::shared_ptr<TweenState> tween;  // or else a callback
        std::function<void()> callback;
        bool fired = false;
    };

    bool CanAdd() const;
    void Show(const Step& step, double time);
    void Place(Step step);

    std::vector<Step> steps_;  // by time, then by order of adding
    double intervalEnd_ = 0.0;
    double lastStart_ = 0.0;
};

}  // namespace Engine
