#pragma once

#include <vector>

namespace Engine {

// Static start-up hooks: run once per run, after the first scene's objects are awake and before
// any of them starts.
class StartupHooks {
public:
    using Hook = void (*)();
    static bool Register(Hook hook);
    static const std::vector<Hook>& All();
};

}  // namespace Engine

#define ENGINE_STARTUP_HOOK(fn) \
    [[maybe_unused]] static const bool engine_startup_##fn = ::Engine::StartupHooks::Register(&fn)
