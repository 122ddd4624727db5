#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Services/Services.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Localization/LocalizationManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Rooms/RoomFixture.h"

namespace CruiseTest {

// The ship's rooms: the scenes a test names, the mission's script and item sheet, and the few
// things a test of these rooms does again and again.
class CruiseFixture : public RoomTest::RoomFixture {
protected:
    void UseRooms(const std::vector<std::string>& rooms, const std::vector<std::string>& assets) {
        for (const std::string& room : rooms) CopyRepoAsset("Scenes/" + room);
        for (const char* asset : {"Sprites/Items/CruiseItems", "en/cruise_dialogs", "en/generic_values"})
            CopyRepoAsset(asset);
        for (const std::string& asset : assets) CopyRepoAsset(asset);
        Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, Missions::Cruise);
        LocalizationManager::Reload(Missions::Cruise);
    }
    // Rooms a way out leads to that a test does not play: each an empty room of its own.
    void StandIn(const std::vector<std::string>& rooms) {
        for (const std::string& name : rooms)
            WriteScene(name, R"({"scene": ")" + name + R"(", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [960, 540, -10],
       "components": [{"type": "Camera", "orthographicSize": 540}]},
      {"name": "TestRoomManager", "components": [{"type": "TestRoomManager"}]}]})");
    }
    std::string Scene() { return Engine::SceneManager::GetActiveScene().name(); }
    bool Says(const std::string& words) { return ShoutText().find(words) != std::string::npos; }
    static bool Shown(const Engine::Ref<Engine::GameObject>& o) { return o && o->activeSelf(); }
    bool Shown(const std::string& name) { return RoomFixture::Shown(name); }
    // Shown and seen: active with a sprite that is not faded out.
    bool Visible(const std::string& name) {
        Engine::GameObject* o = Object(name);
        auto* sprite = o ? o->GetComponent<Engine::SpriteRenderer>() : nullptr;
        return sprite && sprite->IsVisible();
    }
    std::string Talking() {
        const auto& d = Dialog().currentDialog;
        return Dialog().ShowingDialogOnly && d ? d->key.value_or("") : std::string();
    }
    // Every line of the conversation on screen clicked away, as a player does, down to its trigger.
    void TalkToTheEnd() {
        for (int i = 0; i < 10 && Dialog().ShowingDialogOnly; ++i) {
            Dialog().ClickEmpty();
            Step(2);
        }
    }
    void Collectables(bool on) {
        RemoteConfigManager::Instance();
        Engine::Services::RemoteConfig().SetDefaults({{"WithCollectables", on}});
    }
    void FillBriefcase(int free) {
        for (int i = static_cast<int>(ItemsManager::GetItems().size()); i < ItemsManager::MAX - free; ++i)
            Held("Thing" + std::to_string(i));
    }
};

}  // namespace CruiseTest
