#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Dialog/Script.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Model/Interactable.h"

namespace RoomTest {

// Every trigger of the loaded mission script names a registered type and one of its operations;
// returns how many triggers there are.
inline int CheckScriptTriggers() {
    const Script* script = LocalizationManager::instance()->script();
    EXPECT_NE(script, nullptr);
    if (!script) return 0;
    int triggers = 0;
    for (const auto& dialog : script->dialogs)
        for (const auto& line : dialog->lines) {
            if (!line->trigger) continue;
            ++triggers;
            const std::string& trigger = *line->trigger;
            const size_t colon = trigger.find(':');
            EXPECT_NE(colon, std::string::npos) << trigger;
            if (colon == std::string::npos) continue;
            const Engine::TypeRecord* type = Engine::TypeRegistry::Find(trigger.substr(0, colon));
            EXPECT_NE(type, nullptr) << trigger;
            if (type) {
                EXPECT_NE(type->FindOperation(trigger.substr(colon + 1)), nullptr) << trigger;
            }
        }
    return triggers;
}

// Every object of the active room that takes taps has a name in the text table; returns how many.
inline int CheckTappableNames(const std::string& scene) {
    int tappable = 0;
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
        root->VisitDepthFirst([&](Engine::GameObject& o) {
            auto* interactable = o.GetComponent<Interactable>();
            if (!interactable) return;
            ++tappable;
            const std::string shown = interactable->GetStringName(o.name());
            EXPECT_EQ(shown.find("Not found"), std::string::npos) << scene << ": " << o.name();
        });
    return tappable;
}

}  // namespace RoomTest
