#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace Engine {

// The seeded random source of one run; tests seed it or replace it with a scripted one.
class RandomSource {
public:
    explicit RandomSource(uint32_t seed) : engine_(seed) {}

    void Seed(uint32_t seed);
    // Replaces the generator: `next` returns uniformly distributed 32-bit values.
    void Replace(std::function<uint32_t()> next) { next_ = std::move(next); }

    uint32_t Next();
    // An integer in [min, max); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, max].
    float Range(float min, float max);
    float Value();  // in [0, 1]

private:
    std::mt19937 engine_;
    std::function<uint32_t()> next_;
};

}  // namespace Engine
