/*
 * Shows the hat while it can still be collected, and lets a click take it once per visit.
 */
#include "Scripts/Managers/Mine/MineZoneCManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/CollectibleDudoVevare.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MineZoneCManager);

namespace {
constexpr const char* kHat = "Hat";
}  // namespace

void MineZoneCManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<MineBaseManager>();
    t.Operation("PickUpItem", &MineZoneCManager::PickUpItem);
    t.Operation("Back", &MineZoneCManager::Back);
}

void MineZoneCManager::StartUp() {
    MineBaseManager::StartUp();
    RestoreSceneState();
}

void MineZoneCManager::RestoreSceneState() {
    if (HasCollectible(CollectibleDudoVevare::Hat) || !CollectablesOn()) Tools::InitSpriteFadedOut(kHat);
}

// Hides the inherited PickUpItem that takes an item name; a call to that one from this class needs
// the base's name in front.
void MineZoneCManager::PickUpItem() {
    if (picked) return;
    // Set before the collectible is counted, so a second click during the fade does nothing.
    picked = true;
    if (FindCollectible(CollectibleDudoVevare::Hat)) Tools::FadeOutSprite(kHat);
}

void MineZoneCManager::Back() { ShowMap(); }
