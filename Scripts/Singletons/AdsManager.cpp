/*
 * Serves one rewarded advertisement request at a time and passes banner calls on to the
 * advertising service. Awake subscribes to the service's events; ShowRewardedAd stores the
 * caller's callback and starts the advertisement, and the events that follow reach that callback
 * through Answer.
 */
#include "Scripts/Singletons/AdsManager.h"

#include <utility>

#include "Engine/Services/MainThreadDispatcher.h"
#include "Engine/Services/Services.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"

#include "Scripts/Singletons/PersistentInstance.h"

ENGINE_REGISTER_COMPONENT(AdsManager);

Engine::Ref<AdsManager> AdsManager::instance_;

void AdsManager::Describe(Engine::TypeInfo& t) { t.Field("ShowingAd", &AdsManager::ShowingAd); }

AdsManager* AdsManager::Instance() {
    return PersistentInstance::Find(instance_, "AdsManager");
}

void AdsManager::Awake() {
    if (!PersistentInstance::Claim(instance_, this)) return;
    eventsSubscription_ = Engine::Services::Advertising().events().Subscribe(
        Engine::BindTo(this, [this](const Engine::AdEvent& event) {
            if (event.placementId != BRISVEL_REWARDED_ID_ANDROID) return;
            switch (event.type) {
                // Earning the reward is only noted here; the callback waits for Dismissed, so the
                // game resumes after the advertisement has left the screen.
                case Engine::AdEventType::RewardEarned: hasEarnedReward_ = true; break;
                case Engine::AdEventType::FailedToShow: Answer(false); break;
                case Engine::AdEventType::Dismissed: Answer(hasEarnedReward_); break;
                default: break;
            }
        }));
}

void AdsManager::OnDestroy() {
    // A duplicate whose claim failed in Awake never subscribed, so only the registered manager has
    // a subscription to give back.
    if (instance_.Get() == this) Engine::Services::Advertising().events().Unsubscribe(eventsSubscription_);
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> callback) {
    ShowingAd = true;
    if (callbackRewardedEarned_) Answer(false);  // replaced by this newer request
    callbackRewardedEarned_ = std::move(callback);
    hasEarnedReward_ = false;
    auto& ads = Engine::Services::Advertising();
    if (ads.IsReady(BRISVEL_REWARDED_ID_ANDROID) && !ads.IsCapped(BRISVEL_REWARDED_ID_ANDROID, DefaultAdSpace)) {
        ads.Show(BRISVEL_REWARDED_ID_ANDROID, DefaultAdSpace);
        return;
    }
    // Answered on the main thread like the service's own outcomes, never inside the request.
    Engine::Services::Dispatcher().Post(Engine::BindTo(this, [this] { Answer(false); }));
}

void AdsManager::Answer(bool earned) {
    ShowingAd = false;
    // The stored callback is emptied before it runs: it may start a new request without that one
    // being wiped, and a second Answer finds nothing to call.
    if (auto callback = std::exchange(callbackRewardedEarned_, {})) callback(earned);
}

void AdsManager::ShowBanner() { Engine::Services::Advertising().ShowBanner(BRISVEL_BANNER_ID_ANDROID); }
void AdsManager::HideBanner() { Engine::Services::Advertising().HideBanner(BRISVEL_BANNER_ID_ANDROID); }
