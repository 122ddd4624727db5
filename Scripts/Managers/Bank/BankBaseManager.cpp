/*
 * Answers an item used on an object by walking a table of rules that a room passes in, and ends in
 * CombinationFailed when no row fits. Saying builds the action of rows that only speak.
 */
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

void BankBaseManager::RunRules(const std::string& item, const std::string& target, const std::vector<Rule>& rules) {
    // An empty list matches every name, for items as well as for targets.
    auto has = [](const std::vector<std::string>& names, const std::string& name) {
        return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
    };
    // Order counts: a broad row hides narrower ones after it.
    for (const Rule& rule : rules)
        if (has(rule.items, item) && has(rule.targets, target)) return rule.act();
    CombinationFailed();
}

std::function<void()> BankBaseManager::Saying(const std::string& key) {
    return [key] { Shout(key); };
}

void BankBaseManager::SetActive(const std::string& name, const std::string& father, bool active) {
    // A missing parent or child is skipped silently.
    Engine::GameObject* parent = Engine::GameObject::FindGlobal(father);
    if (Engine::GameObject* o = parent ? parent->Find(name) : nullptr) o->SetActive(active);
}
