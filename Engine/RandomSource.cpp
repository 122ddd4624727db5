#include "Engine/RandomSource.h"

namespace Engine {

void RandomSource::Seed(uint32_t seed) {
    next_ = nullptr;
    engine_.seed(seed);
}

uint32_t RandomSource::Next() { return next_ ? next_() : static_cast<uint32_t>(engine_()); }

// Our own mappings, so a seed gives the same sequence with every standard library.
int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

float RandomSource::Value() { return static_cast<float>(Next() / 4294967295.0); }

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace Engine
