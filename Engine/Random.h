#pragma once

#include <cstdint>

namespace Engine {

// The run's random source, as game code uses it.
class Random {
public:
    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    static float value();
    static void InitState(uint32_t seed);
};

}  // namespace Engine
