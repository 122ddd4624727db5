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
}

namespace TestSupport {

// A scripted advertising service for game tests: requests are recorded in `calls`, readiness and
// capping are what the test puts in `ready` and `capped`, and nothing happens by itself. An
// advertisement asked for stays on screen until the test raises Dismissed or FailedToShow for it;
// events and the start completion reach the game at the next dispatch.
class FakeAdvertising : public Engine::IAdvertising {
public:
    explicit FakeAdvertising(Engine::World& world);

    void Start(const Engine::AdStartSettings& settings, std::function<void(bool)> done = {}) override;
    bool IsStarted() const override { return started_; }
    void SetPauseGame(bool pause) override { calls.push_back("SetPauseGame " + std::to_string(pause)); }
    bool IsShowing() const override { return showing_.has_value(); }
    void Load(Engine::AdFormat format, const std::string& placementId) override;
    bool IsReady(const std::string& placementId) const override { return ready.count(placementId) > 0; }
    bool IsCapped(const std::string& placementId, const std::string& adSpace) const override {
        return capped.count({placementId, adSpace}) > 0;
    }
    void Show(const std::string& placementId, const std::string& adSpace) override;
    void ReportOpportunity(Engine::AdFormat format, const std::string& adSpace) override;
    void CreateBanner(const std::string& placementId, Engine::BannerPosition position) override;
    void ShowBanner(const std::string& placementId) override { calls.push_back("ShowBanner " + placementId); }
    void HideBanner(const std::string& placementId) override { calls.push_back("HideBanner " + placementId); }
    void SetBannerPosition(const std::string& placementId, Engine::BannerPosition position) override;
    void SetBannerCustomPosition(const std::string& placementId, int x, int y) override;
    Engine::BannerSize GetBannerSize(const std::string&) const override { return bannerSize; }

    void CompleteStart(bool success);
    // An event of the advertisement asked for last (Shown, RewardEarned, Dismissed, FailedToShow).
    void Raise(Engine::AdEventType type, const std::string& error = "");
    // A load result of a placement (Loaded, FailedToLoad); Loaded also makes it ready.
    void RaiseLoad(Engine::AdEventType type, Engine::AdFormat format, const std::string& placementId);

    std::vector<std::string> calls;
    std::set<std::string> ready;
    std::set<std::pair<std::string, std::string>> capped;  // placement, advertising space
    Engine::BannerSize bannerSize = kMediumRectangle;

private:
    Engine::DispatchChannel channel_;
    bool started_ = false;
    std::function<void(bool)> startDone_;
    std::map<std::string, Engine::AdFormat> formats_;
    std::optional<Engine::AdEvent> showing_;
};

}  // namespace TestSupport
