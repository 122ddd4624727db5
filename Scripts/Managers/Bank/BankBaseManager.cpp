#include "Scripts/Managers/Bank/BankBaseManager.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(BankBaseManager);

void BankBaseManager::Describe(Engine::TypeInfo& t) { t.Inherit<ChapterThreeManager>(); }

bool BankBaseManager::HeldAny(std::initializer_list<const char*> items) {
    return std::any_of(items.begin(), items.end(), [](const char* item) { return Held(item); });
}

void BankBaseManager::Say(const std::string& key) { GameController::Instance()->Shout(key); }

bool BankBaseManager::BriefcaseFull() {
    if (ItemsManager::GetItems().size() < static_cast<size_t>(ItemsManager::MAX)) return false;
    Say("briefcase.full");
    return true;
}

void BankBaseManager::RunRules(const std::string& item, const std::string& target, const std::vector<Rule>& rules) {
    auto has = [](const std::vector<std::string>& names, const std::string& name) {
        return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const Rule& rule : rules)
        if (has(rule.items, item) && has(rule.targets, target)) return rule.act();
    CombinationFailed();
}

std::function<void()> BankBaseManager::Saying(const std::string& key) {
    return [key] { Say(key); };
}

void BankBaseManager::SetActive(const std::string& name, const std::string& father, bool active) {
    Engine::GameObject* parent = Engine::GameObject::FindGlobal(father);
    if (Engine::GameObject* o = parent ? parent->Find(name) : nullptr) o->SetActive(active);
}
