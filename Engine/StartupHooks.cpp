/*
 * Keeps the registered start-up hooks in one list, in order of registration.
 */
#include "Engine/StartupHooks.h"

namespace Engine {

namespace {
std::vector<StartupHooks::Hook>& Hooks() {
    // Built on first use, so static initialisers in other source files can register in whatever
    // order they run.
    static std::vector<StartupHooks::Hook> hooks;
    return hooks;
}
}  // namespace

bool StartupHooks::Register(Hook hook) {
    Hooks().push_back(hook);
    return true;
}

const std::vector<StartupHooks::Hook>& StartupHooks::All() { return Hooks(); }

}  // namespace Engine
