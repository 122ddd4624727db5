#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/AudioSystem.h"
#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Services/ServiceRegistry.h"
#include "Engine/Services/Services.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Managers/BaseManager.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/RunState.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Rooms/TestRoomManager.h"
#include "tests/Support/FakeGamesServices.h"
#include "tests/Zeph/StoreFixture.h"

namespace RoomTest {

// The test rooms with the game's own HUD, controllers and combination tables, in a World of their
// own with a fake games-services platform; every per-run switch starts cleared.
class RoomFixture : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        ResetSwitches();
        UseFakeGames();
        for (const char* asset : {"Prefabs/HUD", "Prefabs/GridItem", "Prefabs/MenuController", "Prefabs/GameController",
                                  "Data/Combinations", "Audio/clips"})
            CopyRepoAsset(asset);
        for (const char* scene : {"TestRoom", "TestRoomNext"}) CopyTestScene(scene);
        LoadTestDialogs();
    }
    void TearDown() override {
        StoreFixture::TearDown();
        ResetSwitches();
    }

    // After a restart too: a new World starts with the local platform.
    void UseFakeGames() {
        games = &Engine::Services::Registry().Use(std::make_unique<TestSupport::FakeGamesServices>(world()));
    }

    static void ResetSwitches() {
        RunState::Reset();  // every test a new run's, as the explorer's restores are
        BaseManager::showingLost = false;
        TestRoomManager::lateCalls = 0;
        TestRoomManager::combined.clear();
    }

    void CopyTestScene(const std::string& name) { CopyTestAsset("Scenes/" + name + ".json"); }
    void CopyTestAsset(const std::string& path) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(assetsRoot() + "/" + path).parent_path(), ec);
        std::filesystem::copy_file(std::string(PALEHARBOR_TEST_ASSETS) + "/" + path, assetsRoot() + "/" + path,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        ASSERT_FALSE(ec) << "cannot copy the test asset " << path << ": " << ec.message();
    }
    // The test room's dialog script (en/testroom_dialogs.json), loaded as entering a mission does.
    void LoadTestDialogs() {
        CopyTestAsset("en/testroom_dialogs.json");
        CopyRepoAsset("en/common_dialogs_voices");
        LocalizationManager::Reload("TestRoom");
    }

    // Loads a room as a scene change does and lets it start.
    void EnterRoom(const std::string& scene = "TestRoom") {
        Engine::SceneManager::LoadScene(scene);
        Step(2);
    }

    // The player quits while the curtain of a scene change is closing and plays on: a new run on
    // the same save enters the last room played, as the briefing's Play does.
    void QuitDuringTheFadeAndResume() {
        Step(3);
        ASSERT_TRUE(HUD::FadingOut) << "no scene change under way";
        RestartWorld();
        ResetSwitches();
        UseFakeGames();
        LocalizationManager::Reload(Tools::GetCurrentMission());
        EnterRoom(Tools::GetPrefString(PrefsKeys::LastScenePlayed, ""));
    }

    TestRoomManager* Room() { return Engine::GameObject::FindObjectOfType<TestRoomManager>(); }
    HUD* Hud() { return HUD::Instance(); }
    GridManager* Grid() { return Hud()->gridManager.Get(); }
    Engine::GameObject* Object(const std::string& name) { return Engine::GameObject::FindGlobal(name); }
    template <class T>
    T* Manager() {
        return Engine::GameObject::FindObjectOfType<T>();
    }
    bool Shown(const std::string& name) {
        Engine::GameObject* o = Object(name);
        return o && o->activeInHierarchy();
    }
    Interactable* ObjectNamed(const std::string& name) {
        Engine::GameObject* o = Object(name);
        return o ? o->GetComponent<Interactable>() : nullptr;
    }
    // The slot showing `item`, after putting the item into the briefcase when it is not there.
    GridItem* Held(const std::string& item) {
        if (!Grid()->GetGridItem(item)) Hud()->AddItem(item, false, false, false);
        Engine::GameObject* slot = Grid()->GetGridItem(item);
        return slot ? slot->GetComponent<GridItem>() : nullptr;
    }
    // `item` selected for use, as a slot click in USE mode leaves it.
    GridItem* Select(const std::string& item) {
        GridItem* slot = Held(item);
        Grid()->selectedItem = slot;
        return slot;
    }
    // What the room shows, as a player who comes back must see it again: every object of the scene
    // seen (its sprite not faded out) or merely active, by path; loops under "Ambient" parents
    // play by themselves and count only as playing.
    std::vector<std::string> Look() {
        std::vector<std::string> seen;
        for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            root->VisitDepthFirst(
                [&](Engine::GameObject& o) {
                    for (const Engine::GameObject* p = o.parent(); p; p = p->parent())
                        if (p->CompareTag("Ambient")) return;
                    std::string path = o.name();
                    for (const Engine::GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
                    auto* sprite = o.GetComponent<Engine::SpriteRenderer>();
                    seen.push_back(path + (sprite && !sprite->IsVisible() ? " (faded)" : ""));
                },
                true);
        std::sort(seen.begin(), seen.end());
        return seen;
    }
    DialogController& Dialog() { return *Hud()->dialogController; }
    std::string ShoutText() { return Dialog().Shouting ? Dialog().shoutText : std::string(); }

    std::vector<std::string> Cues() {
        std::vector<std::string> out;
        for (auto& cue : world().Service<Engine::AudioSystem>().TakeCues()) out.push_back(cue.clip);
        return out;
    }

    TestSupport::FakeGamesServices* games = nullptr;
};

}  // namespace RoomTest
