/*
 * Forwards to the current world's random source, fetched at each call, so InitState restarts the
 * sequence that the other methods draw from.
 */
#include "Engine/Random.h"

#include "Engine/RandomSource.h"
#include "Engine/World.h"

namespace Engine {

int Random::Range(int min, int maxExclusive) { return World::Current().random().Range(min, maxExclusive); }
float Random::Range(float min, float max) { return World::Current().random().Range(min, max); }
float Random::value() { return World::Current().random().Value(); }
void Random::InitState(uint32_t seed) { World::Current().random().Seed(seed); }

}  // namespace Engine
