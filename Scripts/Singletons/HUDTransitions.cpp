#include "Engine/SceneManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"

namespace {
Engine::Routine WaitAndLoad(std::string scene, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    Engine::SceneManager::LoadScene(scene);
    co_await Engine::NextFrame();
    HUD::FadingOut = false;
}
}  // namespace

void HUD::LoadScene(const std::string& aLevelName, float aFadeOutTime, SoundFx sound) {
    if (FadingOut) return;
    FadingOut = true;
    if (sound != SoundFx::None) SoundsManager::Instance()->PlaySound({sound});
    StartRoutine(WaitAndLoad(aLevelName, aFadeOutTime));
}

void HUD::FadeScene(float, const std::string&) {}
Engine::Routine HUD::LoadSceneAsync(std::string) { co_return; }
Engine::Routine HUD::FadeCompleted(float) { co_return; }
void HUD::DoFadeOutScene(float) {}
void HUD::ShowInterstitialAndLoadScene(const std::string&) {}
void HUD::TriggerAdsTimerScenes() {}
void HUD::TriggerAdsTimerLost() {}
void HUD::TriggerDelayedLoaderScene() {}
void HUD::CancelAdsTimerLost() {}
void HUD::RestartAdsTimerLost() {}
void HUD::RestartAdsTimerScenes() {}
void HUD::CancelTimers() {}
void HUD::SetupAdInterstitialScenes() {}
void HUD::SetupAdInterstitialLost() {}
void HUD::SetupAdDelayedLoaderScenes() {}
