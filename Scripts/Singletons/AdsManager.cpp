#include "Scripts/Singletons/AdsManager.h"

#include <utility>

#include "Engine/Screen.h"
#include "Engine/Services/Services.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Singletons/PersistentInstance.h"

ENGINE_REGISTER_COMPONENT(AdsManager);

Engine::Ref<AdsManager> AdsManager::instance_;

void AdsManager::Describe(Engine::TypeInfo& t) {
    t.Field("testBrisvel", &AdsManager::testBrisvel);
    t.Operation("RequestAdsConsent", &AdsManager::RequestAdsConsent);
    t.Operation("Run", &AdsManager::Run);
    t.Operation("Initialize", &AdsManager::Initialize);
    t.Operation("ShowBanner", &AdsManager::ShowBanner);
    t.Operation("HideBanner", &AdsManager::HideBanner);
    t.Operation("DestroyBanner", &AdsManager::DestroyBanner);
    t.Operation("SetBannerToRight", &AdsManager::SetBannerToRight);
    t.Operation("ShowBannerRight", &AdsManager::ShowBannerRight);
    t.Operation("ShowBannerAndCenter", &AdsManager::ShowBannerAndCenter);
    t.Operation("HideBannerAndDecenter", &AdsManager::HideBannerAndDecenter);
    t.Operation("SetBannerToTop", &AdsManager::SetBannerToTop);
}

AdsManager* AdsManager::Instance() { return PersistentInstance::Find(instance_, "AdsManager"); }

void AdsManager::Awake() {
    if (!PersistentInstance::Claim(instance_, this)) return;
    auto& events = Engine::Services::Advertising().events();
    eventsSubscription_ = events.Subscribe(Engine::Bind(this, &AdsManager::OnAdEvent));
    LoadBrisvelConfigAds();
}

void AdsManager::OnDestroy() {
    if (instance_.Get() != this) return;
    Engine::Services::Advertising().events().Unsubscribe(eventsSubscription_);
}

void AdsManager::LoadBrisvelConfigAds() {
    Engine::AdStartSettings settings;
    settings.appKey = BRISVEL_APP_ANDROID_ID;
    settings.testMode = testBrisvel;
    settings.verboseLogging = false;
    auto& ads = Engine::Services::Advertising();
    // Whatever the start's result, the placements are asked for.
    ads.Start(settings, Engine::BindTo(this, [this](bool) { OnStarted(); }));
    ads.SetPauseGame(true);
}

void AdsManager::OnStarted() {
    auto& ads = Engine::Services::Advertising();
    ads.Load(Engine::AdFormat::Interstitial, BRISVEL_INTER_ID_ANDROID);
    ads.Load(Engine::AdFormat::Rewarded, BRISVEL_REWARDED_ID_ANDROID);
    bannerId_ = BRISVEL_BANNER_ID_ANDROID;
    ads.CreateBanner(*bannerId_, Engine::BannerPosition::Bottom);
}

std::string AdsManager::SpaceOr(const std::string& adSpace) { return adSpace.empty() ? DefaultAdSpace : adSpace; }

void AdsManager::ShowInter(std::function<void(int)> callback) { ShowInter("", std::move(callback)); }

void AdsManager::ShowInter(const std::string& adSpace, std::function<void(int)> callback) {
    auto& ads = Engine::Services::Advertising();
    const std::string space = SpaceOr(adSpace);
    ShowingAd = true;
    ads.ReportOpportunity(Engine::AdFormat::Interstitial, space);
    // One on screen keeps its caller and this request cannot be served; otherwise an earlier caller
    // still waiting (its outcome lost) is answered now, as replaced.
    if (ads.IsShowing()) {
        if (callback) callback(0);
        return;
    }
    if (auto replaced = std::exchange(callbackInter_, std::move(callback))) replaced(0);
    if (ads.IsReady(BRISVEL_INTER_ID_ANDROID) && !ads.IsCapped(BRISVEL_INTER_ID_ANDROID, space)) {
        ads.Show(BRISVEL_INTER_ID_ANDROID, space);
        return;
    }
    AnswerInter(0, false);
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> callback) {
    ShowingAd = true;
    ShowRewardedAd("", std::move(callback));
}

void AdsManager::ShowRewardedAd(const std::string& adSpace, std::function<void(bool)> callback) {
    auto& ads = Engine::Services::Advertising();
    const std::string space = SpaceOr(adSpace);
    if (ads.IsShowing()) {
        if (callback) callback(false);
        return;
    }
    if (auto replaced = std::exchange(callbackRewardedEarned_, std::move(callback))) replaced(false);
    hasEarnedReward_ = false;
    if (ads.IsReady(BRISVEL_REWARDED_ID_ANDROID) && !ads.IsCapped(BRISVEL_REWARDED_ID_ANDROID, space)) {
        ads.Show(BRISVEL_REWARDED_ID_ANDROID, space);
        return;
    }
    AnswerRewarded(false, false);
}

void AdsManager::AnswerInter(int result, bool shown) {
    auto callback = std::exchange(callbackInter_, {});
    ClearFlagUnlessShown(shown);
    if (callback) callback(result);
}

void AdsManager::AnswerRewarded(bool earned, bool shown) {
    auto callback = std::exchange(callbackRewardedEarned_, {});
    ClearFlagUnlessShown(shown);
    if (callback) callback(earned);
}

// A shown advertisement brings the application back to the foreground, which clears the flag;
// one that never showed would leave it set for good.
void AdsManager::ClearFlagUnlessShown(bool shown) {
    if (!shown && !Engine::Services::Advertising().IsShowing()) ShowingAd = false;
}

void AdsManager::OnAdEvent(const Engine::AdEvent& event) {
    using Type = Engine::AdEventType;
    if (event.format == Engine::AdFormat::Interstitial) {
        if (event.type == Type::FailedToShow) AnswerInter(0, false);
        if (event.type == Type::Dismissed) AnswerInter(1, true);
    } else if (event.format == Engine::AdFormat::Rewarded) {
        if (event.type == Type::RewardEarned) hasEarnedReward_ = true;
        if (event.type == Type::FailedToShow) AnswerRewarded(false, false);
        if (event.type == Type::Dismissed) AnswerRewarded(hasEarnedReward_, true);
    }
}

AdsManager::Spot AdsManager::SpotOf(BannerSpot spot, int width, int height, float dpi, Engine::BannerSize banner) {
    const double w = width * static_cast<double>(BASE_DPI) / dpi;
    const double h = height * static_cast<double>(BASE_DPI) / dpi;
    switch (spot) {
        case BannerSpot::Right: return {static_cast<int>(w * 0.5), static_cast<int>(h) / 2 - banner.height / 2};
        case BannerSpot::Center:
            return {static_cast<int>(w * 0.5 - banner.width / 2), static_cast<int>(h * 0.5 - banner.height / 2) - 30};
        case BannerSpot::Top: return {static_cast<int>(w * 0.5) - 200, 0};
    }
    return {};
}

void AdsManager::MoveBanner(BannerSpot spot, bool show) {
    if (!bannerId_) return;
    auto& ads = Engine::Services::Advertising();
    const Spot at = SpotOf(spot, Engine::Screen::width(), Engine::Screen::height(), Engine::Screen::dpi(),
                           ads.GetBannerSize(*bannerId_));
    ads.SetBannerCustomPosition(*bannerId_, at.x, at.y);
    show ? ShowBanner() : HideBanner();
}

void AdsManager::ShowBanner() {
    if (bannerId_) Engine::Services::Advertising().ShowBanner(*bannerId_);
}

void AdsManager::HideBanner() {
    if (bannerId_) Engine::Services::Advertising().HideBanner(*bannerId_);
}

void AdsManager::EnableBanner(bool landscape) {
    if (landscape) return SetBannerToTop();
    RepositionBanner(false);
}

void AdsManager::RepositionBanner(bool landscape) {
    if (landscape) return SetBannerToTop();
    if (!bannerId_) return;
    Engine::Services::Advertising().SetBannerPosition(*bannerId_, Engine::BannerPosition::Bottom);
    ShowBanner();
}

bool AdsManager::IsBannerReady() const {
    return bannerId_ && Engine::Services::Advertising().IsReady(*bannerId_);
}

bool AdsManager::IsInterstitialReady() const {
    return Engine::Services::Advertising().IsReady(BRISVEL_INTER_ID_ANDROID);
}

bool AdsManager::IsRewardedReady() const {
    return Engine::Services::Advertising().IsReady(BRISVEL_REWARDED_ID_ANDROID);
}

void AdsManager::TrackRewardOpportunity(const std::string& adSpace) {
    Engine::Services::Advertising().ReportOpportunity(Engine::AdFormat::Rewarded, SpaceOr(adSpace));
}
