#pragma once

namespace Engine {

// Easing curves of tweens: how the fraction of a tween's time maps to the fraction of its change.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
};

// The curve of every tween that does not choose one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction at time fraction `t`; `t` is clamped to 0..1, and the ends map to exactly 0 and 1.
float EaseValue(Ease ease, float t);

}  // namespace Engine
