#include <string>
#include <utility>

#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"
#include "Engine/Tweens.h"
#include "Scripts/Constants/RemoteConfigParams.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/UI/MenuController.h"
#include "Scripts/Utils/Tools.h"

namespace {

using GC = GameController;
using P = RemoteConfigParams;

constexpr float kFillScale = 119.0f;  // the loader bar's full length, in its own widths
constexpr const char* kBannerEvent = "Banner_Transition";

int Remote(const char* key) { return RemoteConfigManager::Instance()->GetIntRemoteConfigParameter(key); }

// The bar of the loader frame; none without a frame or a "Fill" in it.
Engine::GameObject* FillOf(const Engine::Ref<Engine::Image>& rect) {
    return rect ? rect->gameObject()->Find("Fill") : nullptr;
}

void SetFillScaleX(const Engine::Ref<Engine::Image>& rect, float x) {
    if (Engine::GameObject* fill = FillOf(rect)) fill->transform().localScale.x = x;
}

}  // namespace

// ---- the transition ----

void HUD::LoadScene(const std::string& aLevelName, float aFadeOutTime, SoundFx sound) {
    Tools::showingSpotlights = false;
    // One change at a time, until its curtain is open again: a second one started under it would
    // have its flags cleared by the first and leave the game deaf or stranded.
    if (FadingOut) return;
    if (changingScene_) {
        // Past activation the first change only opens its curtain: the new one waits for that.
        pendingScene_ = PendingScene{aLevelName, aFadeOutTime, sound};
        return;
    }
    if (DialogController* dialog = dialogController.Get(); dialog && (dialog->ShowingOptions || dialog->ShowingDialog))
        dialog->Kill();
    FadingIn = false;
    FadingOut = true;
    changingScene_ = true;
    if (sound != SoundFx::None) {
        SoundsManager* sounds = SoundsManager::Instance();
        if (sounds && !sounds->IsAudioPlaying({ClipName(sound)})) sounds->PlaySound(sound);
    }
    Tools::ForceHideSpotlights();
    Tools::showingSpotlights = false;
    FadeScene(aFadeOutTime, aLevelName);
    Tools::HideBackButton();
}

void HUD::FadeScene(float speed, const std::string& scene) {
    if (MenuController* menu = MenuController::Instance()) menu->SetDefaultCursor();
    FadingOut = true;
    FadingScene = true;
    StartRoutine(LoadSceneAsync(scene));
    auto closed = Engine::BindTo(this, [this, speed] { StartRoutine(FadeCompleted(speed)); });
    if (!loaderBanner) return closed();  // no curtain to wait for
    Engine::Tweens::FadeImage(loaderBanner.Get(), 1.0f, speed).OnComplete(closed);
}

Engine::Routine HUD::LoadSceneAsync(std::string scene) {
    syncSceneLoad = Engine::SceneManager::LoadSceneAsync(scene);
    if (!syncSceneLoad) co_return;  // nothing to wait for: the curtain opens over this room
    syncSceneLoad->allowSceneActivation = false;
    co_await Engine::NextFrame();
}

Engine::Routine HUD::FadeCompleted(float speed) {
    AdsManager* ads = AdsManager::Instance();
    if (GC::showDelayedLoaderScenes && !GC::showInterstitialScenes && ads->IsBannerReady()) {
        Tools::LogAnalyticsEvent(kBannerEvent);
        ads->ShowBannerAndCenter();
        const float wait = static_cast<float>(Remote(P::SceneLoaderWait));
        if (rect) rect->gameObject()->SetActive(true);
        if (Engine::GameObject* fill = FillOf(rect)) {
            fill->transform().localScale.x = 1.0f;
            Engine::Tweens::ScaleX(fill, kFillScale, wait);
        }
        GC::showDelayedLoaderScenes = false;
        TriggerDelayedLoaderScene();
        co_await Engine::WaitForSeconds(wait);
        AdsManager::Instance()->HideBannerAndDecenter();
        if (rect) rect->gameObject()->SetActive(false);
    }

    // A held-back load reports 0.9 once only its activation is left.
    while (syncSceneLoad && !syncSceneLoad->isDone && !syncSceneLoad->allowSceneActivation) {
        if (syncSceneLoad->progress >= 0.9f) {
            syncSceneLoad->allowSceneActivation = true;
            FadingOut = false;
        }
        FadingScene = false;
        co_await Engine::NextFrame();
    }
    FadingScene = true;

    // An interstitial takes the place of a banner pause due at the same change.
    if (GC::showDelayedLoaderScenes && GC::showInterstitialScenes) {
        GC::showDelayedLoaderScenes = false;
        TriggerDelayedLoaderScene();
    }
    FadingOut = false;
    if (GC::showInterstitialScenes) {
        GC::showInterstitialScenes = false;
        TriggerAdsTimerScenes();
        CancelAdsTimerLost();
        TriggerAdsTimerLost();
        // Shown or not, the answer opens the curtain.
        AdsManager::Instance()->ShowInter(Engine::BindTo(this, [this, speed](int) { DoFadeOutScene(speed); }));
    } else {
        DoFadeOutScene(speed);
    }
}

void HUD::DoFadeOutScene(float speed) {
    FadingIn = true;
    auto opened = Engine::BindTo(this, [this] {
        Tools::showingSpotlights = false;
        FadingIn = false;
        FadingScene = false;
        changingScene_ = false;
        SetFillScaleX(rect, 1.0f);
        if (std::optional<PendingScene> next = std::exchange(pendingScene_, std::nullopt))
            LoadScene(next->name, next->fadeOutTime, next->sound);
    });
    if (!loaderBanner) return opened();
    Engine::Tweens::FadeImage(loaderBanner.Get(), 0.0f, speed).OnComplete(opened);
}

void HUD::ShowInterstitialAndLoadScene(const std::string& scene) {
    Tools::DestroyPoliceSounds();
    if (!GC::showInterstitialLost) {
        Tools::LoadScene(scene);
        return;
    }
    AdsManager::Instance()->ShowInter(Engine::BindTo(this, [this, scene](int) {
        TriggerAdsTimerLost();
        RestartAdsTimerScenes();
        Tools::LoadScene(scene);
    }));
}

// ---- the advertisement timers: delayed calls on this HUD, on the game clock ----

void HUD::TriggerAdsTimerScenes() {
    GC::showInterstitialScenes = false;
    Invoke("SetupAdInterstitialScenes", static_cast<float>(Remote(P::AdsTimeScenes)));
}

void HUD::TriggerAdsTimerLost() {
    GC::showInterstitialLost = false;
    Invoke("SetupAdInterstitialLost", static_cast<float>(Remote(P::AdsTimeLose)));
}

void HUD::TriggerDelayedLoaderScene() {
    CancelInvoke("SetupAdDelayedLoaderScenes");
    // This build never runs inside an editor, so the banner pause is always paced.
    const int trigger = Remote(P::SceneLoaderTimeTrigger);
    if (trigger != -1) Invoke("SetupAdDelayedLoaderScenes", static_cast<float>(trigger));
}

void HUD::CancelAdsTimerLost() {
    GC::showInterstitialLost = false;
    CancelInvoke("SetupAdInterstitialLost");
}

void HUD::RestartAdsTimerLost() {
    CancelAdsTimerLost();
    TriggerAdsTimerLost();
}

void HUD::RestartAdsTimerScenes() {
    CancelInvoke("SetupAdDelayedLoaderScenes");
    GC::showInterstitialScenes = false;
    CancelInvoke("SetupAdInterstitialScenes");
    TriggerAdsTimerScenes();
}

void HUD::CancelTimers() {
    CancelInvoke("SetupAdInterstitialScenes");
    CancelInvoke("SetupAdInterstitialLost");
    CancelInvoke("SetupAdDelayedLoaderScenes");
}

void HUD::SetupAdInterstitialScenes() { GC::showInterstitialScenes = true; }
void HUD::SetupAdInterstitialLost() { GC::showInterstitialLost = true; }
void HUD::SetupAdDelayedLoaderScenes() { GC::showDelayedLoaderScenes = true; }
