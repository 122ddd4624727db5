/*
 * Adds two things to the beach it inherits, a one-time gift of pliers and its own answer to pliers
 * on pikes, and leaves the rest to the base class.
 */
#include "tests/Rooms/MineBeachPlantedManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MineBeachPlantedManager);

namespace {

constexpr const char* kPliersGiven = "PlantPliersGiven";  // saved: a restore does not give them again

}  // namespace

void MineBeachPlantedManager::Describe(Engine::TypeInfo& t) { t.Inherit<MineBeachManager>(); }

void MineBeachPlantedManager::StartUp() {
    if (!Tools::GetPrefBool(kPliersGiven)) {
        Tools::SetPrefBool(kPliersGiven, true);
        HUD::Instance()->AddItem(Mine::Pliers, false, false, false);
    }
    // Runs after the gift, so the base start-up already finds the pliers handed out.
    MineBeachManager::StartUp();
}

void MineBeachPlantedManager::DoCombination(GridItem* item1, Interactable* item2) {
    // The null checks come before GetCombination; a call with either side null goes on to the base
    // class.
    if (item1 && item2 && Combinations::Equals(GetCombination(item1, item2), Mine::Pliers, Mine::Pikes)) {
        SoundsManager::PlayEffect(SoundFx::ToolClip);
        PickUpItem(Mine::Pikes, true, false);
        // Returning here keeps the base class from handling the same pair a second time.
        return;
    }
    MineBeachManager::DoCombination(item1, item2);
}
