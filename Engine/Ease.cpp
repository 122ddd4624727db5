#include "Engine/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// The in-out form of the power curve t^n: the in form up to the middle, the mirrored out form after it.
double InOutPower(double t, int n) {
    if (t < 0.5) return std::pow(2.0, n - 1) * std::pow(t, n);
    return 1.0 - std::pow(-2.0 * t + 2.0, n) / 2.0;
}

}  // namespace

float EaseValue(Ease ease, float fraction) {
    if (!(fraction > 0.0f)) return 0.0f;  // NaN too
    if (fraction >= 1.0f) return 1.0f;
    const double t = fraction;
    constexpr double pi = std::numbers::pi;
    double v = t;
    switch (ease) {
        case Ease::Linear: v = t; break;
        case Ease::InSine: v = 1.0 - std::cos(t * pi / 2.0); break;
        case Ease::OutSine: v = std::sin(t * pi / 2.0); break;
        case Ease::InOutSine: v = -(std::cos(pi * t) - 1.0) / 2.0; break;
        case Ease::InQuad: v = t * t; break;
        case Ease::OutQuad: v = 1.0 - (1.0 - t) * (1.0 - t); break;
        case Ease::InOutQuad: v = InOutPower(t, 2); break;
        case Ease::InCubic: v = t * t * t; break;
        case Ease::OutCubic: v = 1.0 - std::pow(1.0 - t, 3); break;
        case Ease::InOutCubic: v = InOutPower(t, 3); break;
        case Ease::InQuart: v = std::pow(t, 4); break;
        case Ease::OutQuart: v = 1.0 - std::pow(1.0 - t, 4); break;
        case Ease::InOutQuart: v = InOutPower(t, 4); break;
    }
    return static_cast<float>(v);
}

}  // namespace Engine
