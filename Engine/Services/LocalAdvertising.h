#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Services/IAdvertising.h"
#include "Engine/Services/MainThreadDispatcher.h"

namespace Engine {

class World;

// How a placement of the local provider behaves; tests set it, play keeps the defaults.
struct AdScript {
    bool ready = true;         // loads succeed and the placement stays ready after each show
    bool failsToShow = false;  // a show fails instead of showing
    bool rewards = true;       // a rewarded advertisement grants its reward before it is dismissed
    std::set<std::string> cappedSpaces;
};

// The advertising provider of play and tests. A show is on screen from the next dispatch to the one
// after: the first raises Shown (the game held when asked, the application sent to the background),
// the second brings the application back and raises RewardEarned (rewarded, when scripted) and
// Dismissed. Banners are recorded with their visibility and position.
class LocalAdvertising : public IAdvertising {
public:
    struct Banner {
        bool visible = false;
        BannerPosition position = BannerPosition::Bottom;
        std::optional<std::pair<int, int>> custom;  // overrides `position` while set
    };

    explicit LocalAdvertising(World& world);

    AdScript& Script(const std::string& placementId) { return scripts_[placementId]; }

    void Start(const AdStartSettings& settings, std::function<void(bool)> done = {}) override;
    bool IsStarted() const override { return started_; }
    void SetPauseGame(bool pause) override { pauseGame_ = pause; }
    bool IsShowing() const override { return showing_.has_value(); }
    void Load(AdFormat format, const std::string& placementId) override;
    bool IsReady(const std::string& placementId) const override;
    bool IsCapped(const std::string& placementId, const std::string& adSpace) const override;
    void Show(const std::string& placementId, const std::string& adSpace) override;
    void ReportOpportunity(AdFormat format, const std::string& adSpace) override;
    void CreateBanner(const std::string& placementId, BannerPosition position) override;
    void ShowBanner(const std::string& placementId) override;
    void HideBanner(const std::string& placementId) override;
    void SetBannerPosition(const std::string& placementId, BannerPosition position) override;
    void SetBannerCustomPosition(const std::string& placementId, int x, int y) override;
    BannerSize GetBannerSize(const std::string& placementId) const override;

    bool IsPausingGame() const { return pausedTimeScale_.has_value(); }
    const Banner* FindBanner(const std::string& placementId) const;
    const std::optional<AdStartSettings>& startSettings() const { return startSettings_; }
    // "Interstitial Generic", one per report.
    const std::vector<std::string>& opportunities() const { return opportunities_; }

private:
    struct Showing {
        AdFormat format;
        std::string placementId;
        std::string adSpace;
    };

    const AdScript& ScriptOf(const std::string& placementId) const;
    std::optional<AdFormat> FormatOf(const std::string& placementId) const;
    std::string WhyNotShown(const std::string& placementId, const std::string& adSpace) const;
    Banner* EditBanner(const std::string& placementId);  // logs a warning when there is none
    void Raise(AdEventType type, AdFormat format, const std::string& placementId, const std::string& adSpace,
               const std::string& error = "");
    void PostLoadResult(AdFormat format, const std::string& placementId);
    void BeginShowing();
    void EndShowing();

    World& world_;
    DispatchChannel channel_;
    std::optional<AdStartSettings> startSettings_;
    bool started_ = false;
    bool pauseGame_ = false;
    std::optional<float> pausedTimeScale_;  // the time scale to restore, while the game is held
    std::optional<Showing> showing_;
    std::map<std::string, AdScript> scripts_;
    std::map<std::string, AdFormat> requested_;  // placements asked to load, by format
    std::set<std::string> filled_;            // placements whose load succeeded
    std::map<std::string, Banner> banners_;
    std::vector<std::string> opportunities_;
};

}  // namespace Engine
