#include "Scripts/Managers/BaseManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Model/Interactable.h"

ENGINE_REGISTER_COMPONENT(BaseManager);

void BaseManager::Describe(Engine::TypeInfo& t) { t.Operation("UpdateThreshold", &BaseManager::UpdateThreshold); }

void BaseManager::Awake() {}
void BaseManager::OnDestroy() {}
void BaseManager::OnApplicationFocus(bool) {}
void BaseManager::DoCombination(GridItem*, Interactable*) {}
void BaseManager::UpdateThreshold() {}
void BaseManager::CombineItems(GridItem*, Interactable*) {}
std::string BaseManager::GetCombination(const GridItem* item1, const Interactable* item2) {
    return (item1 ? item1->itemName : std::string()) + "_" + (item2 ? item2->gameObject()->name() : std::string());
}
void BaseManager::CheckConeAchievement(const std::string&, const std::string&) {}
void BaseManager::CombinationFailed() {}
void BaseManager::PickUpItem(const std::string& item, bool disableSpot) { PickUpItem(item, true, disableSpot); }
void BaseManager::PickUpItem(const std::string&, bool, bool) {}
void BaseManager::PickUpItemNoPref(const std::string&, bool) {}
void BaseManager::ReturnItem(const std::string&, bool) {}
void BaseManager::ReturnItem(const std::string&, SoundFx, bool) {}
void BaseManager::ReturnBodyItem(const std::string&, bool) {}
void BaseManager::TriggerCharacterConversation(const std::string&, const std::string&, const std::string&) {}
void BaseManager::LoadScene(const std::string&, SoundFx) {}
void BaseManager::LoadScene(const std::string&) {}
void BaseManager::Shout(const std::string&) {}
