#include "Scripts/Managers/Cruise/CruiseManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(CruiseManager);

void CruiseManager::Describe(Engine::TypeInfo& t) { t.Inherit<ChapterThreeManager>(); }

void CruiseManager::Say(const std::string& key) { GameController::Instance()->Shout(key); }

void CruiseManager::ShowDialog(const std::string& key) {
    if (!HUD::Exists()) return;
    if (DialogController* d = HUD::Instance()->dialogController.Get()) d->ShowDialog(key);
}

void CruiseManager::Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void CruiseManager::Show(const std::vector<Engine::Ref<Engine::GameObject>>& row, size_t from, size_t to, bool shown) {
    for (size_t i = from; i < to && i < row.size(); ++i) Show(row[i], shown);
}
