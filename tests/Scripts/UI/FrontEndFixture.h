#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Button.h"
#include "Engine/GameObject.h"
#include "Engine/Text.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/UI/MenuManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Engine/WorldFixture.h"

namespace FrontEndTest {

// A World on the game's own assets (the front end's scenes, texts and data) with the run-wide
// flags at their start values.
class FrontEndFixture : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy(PALEHARBOR_ASSETS_DIR, assetsRoot(), options);
        General::SelectedMision.clear();
        General::ShownRateModalInSession = false;
        General::InitGameOnceInSession = true;
        General::ReturningItem = false;
        MenuManager::doShowMoreSeasons = false;
    }

    // Loads a scene and lets it wake and start.
    void Enter(const std::string& scene) {
        world().LoadScene(scene);
        Step(3);
    }
    std::string SceneName() { return world().ActiveScene().name(); }
    // Lets an async load through the loading overlay run to its end.
    void Settle(float seconds = 1.0f) { RunSeconds(seconds); }

    static std::string TextOf(const std::string& name) {
        auto* o = Engine::GameObject::FindGlobal(name);
        auto* t = o ? o->GetComponent<Engine::Text>() : nullptr;
        return t ? t->text : "<no text " + name + ">";
    }
    static bool Active(const std::string& name) { return Engine::GameObject::FindGlobal(name) != nullptr; }
    static bool Interactable(const std::string& name) {
        auto* o = Engine::GameObject::FindGlobal(name);
        auto* b = o ? o->GetComponent<Engine::Button>() : nullptr;
        return b && b->IsInteractable();
    }
    static void Press(const std::string& name) {
        auto* o = Engine::GameObject::FindGlobal(name);
        auto* b = o ? o->GetComponent<Engine::Button>() : nullptr;
        ASSERT_TRUE(b) << name;
        b->onClick.Invoke();
    }
    // The current mission's briefcase list for `mission`, as the rooms store it.
    static void Hold(const std::string& mission, const std::vector<std::string>& items) {
        const std::string current = Tools::GetCurrentMission();
        Tools::SetPrefGlobalString("CurrentMission", mission);
        Tools::SetPrefStringArray("items", items);
        Tools::SetPrefGlobalString("CurrentMission", current);
    }
};

}  // namespace FrontEndTest
