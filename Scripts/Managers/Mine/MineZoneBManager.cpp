/*
 * Keeps two things in step: the rope as an item and the RopeOn object under the light bulb.
 * RestoreSceneState hides both once the rope has left the room, PickUpRope hides RopeOn after the
 * briefcase took the item, and using the rope on RocksB brings both back.
 */
#include "Scripts/Managers/Mine/MineZoneBManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MineZoneBManager);

namespace {
using P = PrefsKeysMine;
constexpr const char* kRopeOn = "RopeOn";
}  // namespace

void MineZoneBManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<MineBaseManager>();
    t.Field("lightBulb", &MineZoneBManager::lightBulb);
    t.Operation("PickUpRope", &MineZoneBManager::PickUpRope);
    t.Operation("Back", &MineZoneBManager::Back);
}

void MineZoneBManager::StartUp() {
    MineBaseManager::StartUp();
    SetProgressFlag(P::ZoneBDiscovered, 1.0f);
    RestoreSceneState();
    Tools::PlayProgressTune();
}

void MineZoneBManager::RestoreSceneState() {
    // One of the three is enough: the rope may be out of the briefcase and still not belong here.
    // If none holds, the scene keeps the state it was loaded with.
    if (Flag(P::RopeInCliff) || Held(Mine::Rope) || Flag(P::DeadBodyCliff)) {
        HideItem(Mine::Rope);
        SetRopeOn(false);
    }
}

// RopeOn is looked up through the bulb on each call. A missing bulb or child leaves the room as it
// is.
void MineZoneBManager::SetRopeOn(bool on) {
    if (Engine::GameObject* bulb = lightBulb.Get())
        if (Engine::GameObject* rope = bulb->Find(kRopeOn)) rope->SetActive(on);
}

void MineZoneBManager::PickUpRope() {
    // The briefcase first: a refused rope still hangs from the bulb.
    if (PickUpItem(Mine::Rope, true, true)) SetRopeOn(false);
}

void MineZoneBManager::Back() { ShowMap(); }

void MineZoneBManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (Flag(PrefsKeys::Success) && item1->itemName == Mine::Rope) {
        ReturnItem(Mine::Rope, true);
    } else if (is(Mine::Rope, Mine::RocksB)) {
        // Reverses PickUpRope: ReturnItem is told about the item alone, so RopeOn has to be shown
        // separately.
        SetRopeOn(true);
        ReturnItem(Mine::Rope, true);
    } else {
        CombinationFailed();
    }
}
