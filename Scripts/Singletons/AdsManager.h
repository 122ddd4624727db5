#pragma once

#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"

// The persistent front of the advertising-mediation service: the rewarded advertisement and the
// banner operations the menus use. Every rewarded request gets exactly one answer on the main
// thread; one that cannot be served answers false.
class AdsManager : public Engine::Behaviour {
public:
    static constexpr const char* BRISVEL_BANNER_ID_ANDROID = "BAN5R8T2W6YZ0D4E";
    static constexpr const char* BRISVEL_REWARDED_ID_ANDROID = "REW3N6P9S2V5X8F1";
    static constexpr const char* DefaultAdSpace = "Generic";

    static void Describe(Engine::TypeInfo& t);
    // The live manager; else a new object "AdsManager" carrying one.
    static AdsManager* Instance();

    bool ShowingAd = false;

    // The callback gets whether the reward was earned; false also when nothing could be shown.
    void ShowRewardedAd(std::function<void(bool)> callback);
    void ShowBanner();
    void HideBanner();
    void SetBannerToRight() { ShowBanner(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void Answer(bool earned);

    static Engine::Ref<AdsManager> instance_;
    std::function<void(bool)> callbackRewardedEarned_;
    bool hasEarnedReward_ = false;
    int eventsSubscription_ = 0;
};
