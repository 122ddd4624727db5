#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/AudioSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Input.h"
#include "Engine/KeyCode.h"
#include "Engine/SceneManager.h"
#include "Engine/Services/ServiceRegistry.h"
#include "Engine/Services/Services.h"
#include "Engine/Time.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/UI/ShopModal.h"
#include "Scripts/Utils/SceneLoader.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Support/FakeAdvertising.h"
#include "tests/Support/FakeAnalytics.h"
#include "tests/Support/FakeGamesServices.h"
#include "tests/Support/FakeRemoteConfig.h"
#include "tests/Zeph/StoreFixture.h"

namespace HUDTest {

inline const std::string kInter = AdsManager::BRISVEL_INTER_ID_ANDROID;
inline const std::string kBanner = AdsManager::BRISVEL_BANNER_ID_ANDROID;

// A World with the game's HUD template, scripted advertising, analytics and remote configuration,
// the rooms "Room", "Next" and "Third", and the run-wide flags at their start values. No HUD yet.
class HUDFixture : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        for (const char* path : {"Prefabs/HUD", "Prefabs/GridItem", "Prefabs/MenuController",
                                 "Prefabs/GameController", "Prefabs/Common/ShopModal", "Sprites/Modals"})
            CopyRepoAsset(path);
        WriteTemplate("Audio/clips",
                      R"({"clips": {"Sfx/ButtonSwitch1": 0.2, "Sfx/Paper2": 0.3, "Sfx/Footsteps": 1.6}})");
        for (const char* scene : {"Room", "Next", "Third", "Menu"})
            WriteScene(scene, std::string(R"({"scene": ")") + scene + R"(", "objects": [{"name": "Marker"}]})");

        auto& registry = Engine::Services::Registry();
        ads = &registry.Use(std::make_unique<TestSupport::FakeAdvertising>(world()));
        analytics = &registry.Use(std::make_unique<TestSupport::FakeAnalytics>(world()));
        remote = &registry.Use(std::make_unique<TestSupport::FakeRemoteConfig>(world()));
        registry.Use(std::make_unique<TestSupport::FakeGamesServices>(world()));

        Engine::SceneManager::LoadScene("Room");
        Step();
        ResetRunFlags();
        RemoteConfigManager::Instance();
        AdsManager::Instance();
        ads->CompleteStart(true);
        Step();
        ads->calls.clear();
    }

    static void ResetRunFlags() {
        HUD::FadingIn = HUD::FadingOut = HUD::FadingScene = HUD::ShowingLost = false;
        GameController::showInterstitialScenes = false;
        GameController::showDelayedLoaderScenes = false;
        GameController::showInterstitialLost = false;
        General::ActionsInactive = General::ReturningItem = false;
        Tools::showingSpotlights = false;
    }

    // Remote values that a fetch brought and an activation made current.
    void SetRemote(std::map<std::string, std::string> values) {
        remote->remote = std::move(values);
        remote->CompleteFetch(Engine::IRemoteConfig::FetchStatus::Succeeded);
        Step();
        remote->CompleteActivate();
        Step();
    }

    // The live HUD, started (its first frame has run).
    HUD* MakeHUD() {
        HUD* hud = HUD::Instance();
        Step();
        return hud;
    }

    // A key pressed and released: it counts in the second frame.
    void Release(Engine::KeyCode key) {
        world().input().QueueKeyPress(key);
        Step(2);
    }

    std::string Scene() const { return SceneLoader::GetActiveScene(); }

    float CurtainAlpha() {
        HUD* hud = HUD::Instance();
        return hud->loaderBanner ? hud->loaderBanner->color.a : -1.0f;
    }

    static bool Idle() { return !HUD::FadingOut && !HUD::FadingScene && !HUD::FadingIn; }
    // No flag set and the curtain open: the frame a room activates in has the flags clear too.
    bool Settled() { return Idle() && CurtainAlpha() <= 0.0f; }

    // Steps until the transition is over (at most `seconds`); false when it never ends.
    bool RunUntilIdle(float seconds = 10.0f) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            Step();
            if (Settled()) return true;
        }
        return false;
    }

    std::vector<std::string> Cues() {
        std::vector<std::string> out;
        for (auto& cue : world().Service<Engine::AudioSystem>().TakeCues()) out.push_back(cue.clip);
        return out;
    }

    // The requests to show an advertisement (interstitials and banners), in order.
    std::vector<std::string> AdShows() const {
        std::vector<std::string> out;
        for (const std::string& c : ads->calls)
            if (c.rfind("Show ", 0) == 0 || c.rfind("ShowBanner", 0) == 0 || c.rfind("HideBanner", 0) == 0)
                out.push_back(c);
        return out;
    }

    TestSupport::FakeAdvertising* ads = nullptr;
    TestSupport::FakeAnalytics* analytics = nullptr;
    TestSupport::FakeRemoteConfig* remote = nullptr;
};

}  // namespace HUDTest
