#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Services/IAdvertising.h"
#include "Engine/TypeInfo.h"

// The persistent front of the advertising-mediation service: an interstitial and a rewarded
// placement and a medium-rectangle banner at three fixed spots. Every interstitial and rewarded
// request gets exactly one answer, on the main thread: one that cannot be served (nothing ready,
// capped, another advertisement on screen, replaced by a newer request) answers with failure.
class AdsManager : public Engine::Behaviour {
public:
    // The mediation project's identifiers; the iOS placements are not used by this build.
    static constexpr const char* BRISVEL_APP_ANDROID_ID = "PH4K7Q2M9XA";
    static constexpr const char* BRISVEL_APP_IOS_ID = BRISVEL_APP_ANDROID_ID;
    static constexpr const char* BRISVEL_INTER_ID_ANDROID = "INT7K2Q9M4XA1B3C";
    static constexpr const char* BRISVEL_BANNER_ID_ANDROID = "BAN5R8T2W6YZ0D4E";
    static constexpr const char* BRISVEL_REWARDED_ID_ANDROID = "REW3N6P9S2V5X8F1";
    static constexpr const char* BRISVEL_INTER_ID_IOS = "INTI0S7K2Q9M4XA1";
    static constexpr const char* BRISVEL_BANNER_ID_IOS = "BANI0S5R8T2W6YZ0";
    static constexpr const char* BRISVEL_REWARDED_ID_IOS = "REWI0S3N6P9S2V5X";
    static constexpr const char* DefaultAdSpace = "Generic";
    static constexpr int BASE_DPI = 160;

    static void Describe(Engine::TypeInfo& t);
    // The live manager; else the first one in the scene; else a new object "AdsManager" carrying one.
    static AdsManager* Instance();

    bool testBrisvel = false;
    bool ShowingAd = false;

    void RequestAdsConsent() {}
    void Run() {}
    void Log(const std::string&) {}
    void Initialize() { LoadBrisvelConfigAds(); }

    // The callback gets 1 once the advertisement was shown and dismissed, 0 when nothing was shown.
    void ShowInter(std::function<void(int)> callback);
    void ShowInter(const std::string& adSpace, std::function<void(int)> callback);
    // The callback gets whether the reward was earned; false also when nothing could be shown.
    void ShowRewardedAd(std::function<void(bool)> callback);
    void ShowRewardedAd(const std::string& adSpace, std::function<void(bool)> callback);

    void ShowBanner();
    void HideBanner();
    void DestroyBanner() { HideBanner(); }
    void SetBannerToRight() { MoveBanner(BannerSpot::Right, true); }
    void ShowBannerRight() { SetBannerToRight(); }
    void ShowBannerAndCenter() { MoveBanner(BannerSpot::Center, true); }
    void HideBannerAndDecenter() { MoveBanner(BannerSpot::Right, false); }
    void SetBannerToTop() { MoveBanner(BannerSpot::Top, true); }
    void EnableBanner() { EnableBanner(false); }
    void EnableBanner(bool landscape);
    void RepositionBanner(bool landscape);

    bool IsBannerReady() const;
    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;
    void TrackRewardOpportunity(const std::string& adSpace);

    const std::optional<std::string>& bannerId() const { return bannerId_; }

    struct Spot {
        int x = 0;
        int y = 0;
    };
    enum class BannerSpot { Right, Center, Top };
    // Where a spot lies in the service's units for a screen of W × H pixels at dpi.
    static Spot SpotOf(BannerSpot spot, int width, int height, float dpi, Engine::BannerSize banner);

    void Awake() override;
    void OnDestroy() override;

private:
    void LoadBrisvelConfigAds();
    void OnStarted();
    void OnAdEvent(const Engine::AdEvent& event);
    void AnswerInter(int result, bool shown);
    void AnswerRewarded(bool earned, bool shown);
    void ClearFlagUnlessShown(bool shown);
    // Every banner operation does nothing until the banner exists.
    void MoveBanner(BannerSpot spot, bool show);
    static std::string SpaceOr(const std::string& adSpace);

    static Engine::Ref<AdsManager> instance_;
    std::optional<std::string> bannerId_;
    std::function<void(int)> callbackInter_;
    bool hasEarnedReward_ = false;
    std::function<void(bool)> callbackRewardedEarned_;
    int eventsSubscription_ = 0;
};
