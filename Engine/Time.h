#pragma once

#include <cstdint>

namespace Engine {

// The run's clocks, as game code reads them.
class Time {
public:
    static float time();           // game time
    static float deltaTime();      // game time of this frame (the fixed step inside FixedUpdate)
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static int64_t frameCount();
};

}  // namespace Engine
