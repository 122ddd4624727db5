#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Event.h"

namespace Engine {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class AdEventType { Loaded, FailedToLoad, Shown, FailedToShow, RewardEarned, Dismissed };

struct AdEvent {
    AdEventType type;
    AdFormat format;
    std::string placementId;
    std::string adSpace;  // of a show; empty for loads
    std::string error;    // why a load or show failed
};

// Left unset, a consent question is the service's own (its consent automation).
struct AdConsent {
    std::optional<bool> userConsent;
    std::optional<bool> doNotSell;
    std::optional<bool> childDirected;
    bool consentAutomation = true;
};

struct AdStartSettings {
    std::string appKey;
    bool testMode = false;
    bool verboseLogging = false;
    AdConsent consent;
};

enum class BannerPosition { Top, Bottom, Centered };

inline const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::Banner: return "Banner";
    }
    return "?";
}

// In display-independent units: pixels × 160 / dots per inch.
struct BannerSize {
    int width = 0;
    int height = 0;
};

// The advertising-mediation service: interstitial and rewarded placements shown from an advertising
// space, and a medium-rectangle banner. Every event and completion reaches the game on the main
// thread through the service's dispatcher (MainThreadDispatcher), never from inside the request.
class IAdvertising {
public:
    virtual ~IAdvertising() = default;

    virtual void Start(const AdStartSettings& settings, std::function<void(bool)> done = {}) = 0;
    virtual bool IsStarted() const = 0;
    // Whether the game is held (time scale 0) while a full-screen advertisement is on screen.
    virtual void SetPauseGame(bool pause) = 0;
    // From a successful show request until the advertisement is dismissed or fails.
    virtual bool IsShowing() const = 0;

    // Interstitial and rewarded placements.
    virtual void Load(AdFormat format, const std::string& placementId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;  // also of a banner
    virtual bool IsCapped(const std::string& placementId, const std::string& adSpace) const = 0;
    virtual void Show(const std::string& placementId, const std::string& adSpace) = 0;
    virtual void ReportOpportunity(AdFormat format, const std::string& adSpace) = 0;

    // The medium-rectangle banner: created hidden at a position; a custom position is its top-left
    // corner in display-independent units.
    virtual void CreateBanner(const std::string& placementId, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    virtual void HideBanner(const std::string& placementId) = 0;
    virtual void SetBannerPosition(const std::string& placementId, BannerPosition position) = 0;
    virtual void SetBannerCustomPosition(const std::string& placementId, int x, int y) = 0;
    virtual BannerSize GetBannerSize(const std::string& placementId) const = 0;

    Event<const AdEvent&>& events() { return events_; }

    // What a player would have seen, one line each ("ad: interstitial shown"), since the last take.
    std::vector<std::string> TakeCues() { return std::exchange(cues_, {}); }

protected:
    static constexpr BannerSize kMediumRectangle{300, 250};

    void Cue(std::string line) { cues_.push_back(std::move(line)); }
    void CueShown(AdFormat format) {
        Cue(format == AdFormat::Rewarded ? "ad: rewarded shown" : "ad: interstitial shown");
    }

    Event<const AdEvent&> events_;

private:
    std::vector<std::string> cues_;
};

}  // namespace Engine
