/*
 * Reads and adjusts the clock of the current world, so a change of world changes what these
 * functions return.
 */
#include "Engine/Time.h"

#include <algorithm>

#include "Engine/World.h"

namespace Engine {

namespace {
Clock& C() { return World::Current().clock(); }
}  // namespace

// Inside a fixed step, time and deltaTime both switch to the fixed clock, so the same movement
// code works in either kind of update.
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(C().unscaledTime); }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
// The floor keeps the step above zero; 0 or a negative value becomes 0.0001.
void Time::SetFixedDeltaTime(float seconds) { C().fixedDeltaTime = std::max(0.0001f, seconds); }
int64_t Time::frameCount() { return C().frameCount; }

}  // namespace Engine
