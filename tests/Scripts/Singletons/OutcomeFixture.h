#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "tests/Scripts/Singletons/HUDFixture.h"
#include "tests/Support/FakeGamesServices.h"

namespace OutcomeTest {

using Strings = std::vector<std::string>;

// A mission under way with the game's HUD and controller: every room of the game is a small scene
// file of its own, and the briefing too, so finishes and restarts can load wherever they lead.
class OutcomeFixture : public HUDTest::HUDFixture {
protected:
    void SetUp() override {
        HUDFixture::SetUp();
        WriteTemplate("Audio/clips", R"({"clips": {"Sfx/PoliceSiren1": 5.0, "Sfx/PoliceRadio1": 5.0,
            "Mfx/Thriller1": 90.0, "Mfx/MainMenu": 60.0, "Mfx/HeavyMetal": 60.0,
            "Mfx/AmusementParkAmbience": 60.0, "Sfx/CarHorn": 2.0, "Sfx/WomanScream": 2.0}})");
        for (const char* scene : Scenes::All)
            WriteScene(scene, std::string(R"({"scene": ")") + scene + R"(", "objects": [{"name": "Marker"}]})");
        games = &Engine::Services::Registry().Use(std::make_unique<TestSupport::FakeGamesServices>(world()));
    }

    static void Mission(const std::string& name) { Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, name); }

    // Items put in the briefcase as a room's pick-up would, without the show.
    static void Hold(const Strings& items) {
        for (const std::string& item : items) HUD::Instance()->AddItem(item, false, false, false, false);
    }
    static Strings Held() { return ItemsManager::GetItems(); }

    // The room's police scene starts and ends after a loss that the finish processed.
    HUD* LoseWithPoliceScene(const std::string& lostKey) {
        Tools::SetPrefBool(PrefsKeys::Lost, true);
        Tools::SetPrefString(PrefsKeys::LostKey, lostKey);
        Tools::SetPrefBool(PrefsKeys::ProcessingPolice, true);
        HUD* hud = MakeHUD();
        hud->ActivateRedPanel();
        hud->ShowRedPanel();
        return hud;
    }

    bool FullShouted() {
        DialogController* dialog = HUD::Instance()->dialogController.Get();
        return dialog && dialog->shoutText == "briefcase.full";
    }

    TestSupport::FakeGamesServices* games = nullptr;
};

}  // namespace OutcomeTest
