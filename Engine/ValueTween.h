#pragma once

#include <functional>
#include <utility>

#include "Engine/Color.h"
#include "Engine/TweenState.h"
#include "Engine/Vector3.h"

namespace Engine {

// A tween of one value (float, Vector3 or Color) through a getter and a setter: from the value the
// getter gives when the tween starts to `end`, along the tween's ease.
template <class T>
class ValueTween final : public TweenState {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, double duration)
        : get_(std::move(get)), set_(std::move(set)), end_(end), duration_(duration > 0.0 ? duration : 0.0) {}

    double Duration() const override { return duration_; }

    void Release() override {
        get_ = nullptr;
        set_ = nullptr;
        TweenState::Release();
    }

protected:
    void Begin() override {
        if (get_) start_ = get_();
    }
    void Render(double, double progress, bool) override {
        if (set_) set_(Mix(start_, end_, EaseValue(ease, static_cast<float>(progress))));
    }

private:
    // The ends are exact, so a finished tween leaves exactly its end value.
    static float Mix(float a, float b, float f) {
        if (f <= 0.0f) return a;
        if (f >= 1.0f) return b;
        return a + (b - a) * f;
    }
    static Vector3 Mix(Vector3 a, Vector3 b, float f) { return {Mix(a.x, b.x, f), Mix(a.y, b.y, f), Mix(a.z, b.z, f)}; }
    static Color Mix(Color a, Color b, float f) {
        return {Mix(a.r, b.r, f), Mix(a.g, b.g, f), Mix(a.b, b.b, f), Mix(a.a, b.a, f)};
    }

    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
    double duration_;
};

}  // namespace Engine
