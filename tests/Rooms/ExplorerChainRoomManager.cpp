/*
 * Keeps the trapdoor and the lever as saved prefs but counts bell rings in a plain member, so a
 * new instance on the same save hides what was used and starts again from zero rings.
 */
#include "tests/Rooms/ExplorerChainRoomManager.h"

#include <cstdlib>

#include "Engine/Debug.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(ExplorerChainRoomManager);

namespace {

constexpr const char* kOpened = "TrapdoorOpened";
constexpr const char* kPulled = "LeverPulled";

}  // namespace

void ExplorerChainRoomManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Operation("Ring", &ExplorerChainRoomManager::Ring);
    t.Operation("Open", &ExplorerChainRoomManager::Open);
    t.Operation("Pull", &ExplorerChainRoomManager::Pull);
}

void ExplorerChainRoomManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
}

void ExplorerChainRoomManager::RestoreSceneState() {
    if (Tools::GetPrefBool(kOpened)) Tools::SetObjectInactive("Trapdoor");
    if (Tools::GetPrefBool(kPulled)) Tools::SetObjectInactive("Lever");
}

void ExplorerChainRoomManager::Ring() { ++rings_; }

void ExplorerChainRoomManager::Open() {
    // With rings_ at 1 the error is logged, yet the pref is still written and the trapdoor still
    // hidden.
    if (rings_ > 0) Engine::Debug::LogError("the trapdoor opened after the bell rang");
    Tools::SetPrefBool(kOpened, true);
    Tools::SetObjectInactive("Trapdoor");
}

void ExplorerChainRoomManager::Pull() {
    // Ends the process before the pref is written, so this pull leaves no mark in the save.
    if (rings_ > 0) std::abort();
    Tools::SetPrefBool(kPulled, true);
    Tools::SetObjectInactive("Lever");
}
