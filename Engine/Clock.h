#pragma once

#include <cstdint>

namespace Engine {

// The engine's clocks. Game time is real time scaled by timeScale; 0 stops it.
struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace Engine
