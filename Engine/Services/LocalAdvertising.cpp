/*
 * Plays out advertisements from scripts and recorded state, with outcomes posted to channel_ so
 * that events are raised outside the request. A load that succeeds enters the placement in
 * filled_, which IsReady needs and WhyNotShown checks before a show. An accepted show occupies
 * showing_ from the request on and passes through BeginShowing and EndShowing, one post each.
 * Banners share the load step, but their visibility and position change at once.
 */
#include "Engine/Services/LocalAdvertising.h"

#include "Engine/Debug.h"
#include "Engine/World.h"

namespace Engine {

LocalAdvertising::LocalAdvertising(World& world) : world_(world), channel_(world.Service<MainThreadDispatcher>()) {}

void LocalAdvertising::Start(const AdStartSettings& settings, std::function<void(bool)> done) {
    startSettings_ = settings;
    channel_.Post([this, done = std::move(done)] {
        started_ = true;
        if (done) done(true);
    });
}

const AdScript& LocalAdvertising::ScriptOf(const std::string& placementId) const {
    // Static because a reference is returned. Looking up a placement without a script adds nothing
    // to scripts_.
    static const AdScript defaults;
    auto it = scripts_.find(placementId);
    return it != scripts_.end() ? it->second : defaults;
}

std::optional<AdFormat> LocalAdvertising::FormatOf(const std::string& placementId) const {
    // A name both loaded and created as a banner counts under the format it was loaded with.
    if (auto it = requested_.find(placementId); it != requested_.end()) return it->second;
    if (banners_.count(placementId)) return AdFormat::Banner;
    return std::nullopt;
}

void LocalAdvertising::Raise(AdEventType type, AdFormat format, const std::string& placementId,
                             const std::string& adSpace, const std::string& error) {
    events_.Raise(AdEvent{type, format, placementId, adSpace, error});
}

void LocalAdvertising::Load(AdFormat format, const std::string& placementId) {
    if (format == AdFormat::Banner) {
        Debug::LogError("advertising: banner \"" + placementId + "\" is loaded by creating it");
        return;
    }
    // Recorded ahead of the result, so a show during a pending load fails as "not ready" and its
    // event carries the right format.
    requested_[placementId] = format;
    PostLoadResult(format, placementId);
}

void LocalAdvertising::PostLoadResult(AdFormat format, const std::string& placementId) {
    channel_.Post([this, format, placementId] {
        // Judged when the post runs, not at the request: a load asked for before started_ turns
        // true can still succeed, and a script changed in between counts.
        if (!started_)
            Raise(AdEventType::FailedToLoad, format, placementId, "", "the service has not started");
        else if (!ScriptOf(placementId).ready)
            Raise(AdEventType::FailedToLoad, format, placementId, "", "no advertisement to load");
        else {
            filled_.insert(placementId);
            Raise(AdEventType::Loaded, format, placementId, "");
        }
    });
}

bool LocalAdvertising::IsReady(const std::string& placementId) const {
    // Shows do not remove a placement from filled_, so one load serves many of them. The script is
    // asked again here, so turning ready off also withdraws a placement already loaded.
    return started_ && filled_.count(placementId) && ScriptOf(placementId).ready;
}

bool LocalAdvertising::IsCapped(const std::string& placementId, const std::string& adSpace) const {
    return ScriptOf(placementId).cappedSpaces.count(adSpace) > 0;
}

// The first reason that applies is the one reported, and an empty text means the show may go
// ahead. The scripted failure comes last, so it appears only where nothing else would have stopped
// the show.
std::string LocalAdvertising::WhyNotShown(const std::string& placementId, const std::string& adSpace) const {
    const auto format = FormatOf(placementId);
    if (!format || *format == AdFormat::Banner) return "not a loaded interstitial or rewarded placement";
    if (!IsReady(placementId)) return "not ready";
    if (IsCapped(placementId, adSpace)) return "the advertising space \"" + adSpace + "\" is capped";
    if (showing_) return "another advertisement is on screen";
    if (ScriptOf(placementId).failsToShow) return "the advertisement failed to show";
    return "";
}

void LocalAdvertising::Show(const std::string& placementId, const std::string& adSpace) {
    // The failure event needs a format even for a placement nobody loaded, and Interstitial fills
    // in there.
    const AdFormat format = FormatOf(placementId).value_or(AdFormat::Interstitial);
    if (std::string why = WhyNotShown(placementId, adSpace); !why.empty()) {
        channel_.Post([this, format, placementId, adSpace, why] {
            Raise(AdEventType::FailedToShow, format, placementId, adSpace, why);
        });
        return;
    }
    // Set at the request rather than in the post, so that a second Show made straight afterwards
    // is refused with "another advertisement is on screen".
    showing_ = Showing{format, placementId, adSpace};
    channel_.Post([this] { BeginShowing(); });
}

void LocalAdvertising::BeginShowing() {
    if (pauseGame_) {
        // Saved before it is overwritten: a game running at 0.5 is held at 0 and gets 0.5 back.
        // The filled optional also tells EndShowing that there is something to restore, even if
        // SetPauseGame is called in the meantime.
        pausedTimeScale_ = world_.clock().timeScale;
        world_.clock().timeScale = 0.0f;
    }
    // A full-screen advertisement covers the application, as on a phone.
    world_.SendApplicationFocus(false);
    // Focus goes before the pause, and EndShowing undoes the two in reverse order.
    world_.SendApplicationPause(true);
    CueShown(showing_->format);
    Raise(AdEventType::Shown, showing_->format, showing_->placementId, showing_->adSpace);
    channel_.Post([this] { EndShowing(); });
}

void LocalAdvertising::EndShowing() {
    // Copied because the reset below destroys the original. Clearing showing_ before any callback
    // or event lets a Dismissed handler ask for the next show without being refused as still on
    // screen.
    const Showing ended = *showing_;
    showing_.reset();
    if (pausedTimeScale_) world_.clock().timeScale = *std::exchange(pausedTimeScale_, std::nullopt);
    world_.SendApplicationPause(false);
    world_.SendApplicationFocus(true);
    // The reward is raised ahead of Dismissed, so a handler of Dismissed can already know whether
    // it was earned.
    if (ended.format == AdFormat::Rewarded && ScriptOf(ended.placementId).rewards) {
        Cue("ad: reward earned");
        Raise(AdEventType::RewardEarned, ended.format, ended.placementId, ended.adSpace);
    }
    Raise(AdEventType::Dismissed, ended.format, ended.placementId, ended.adSpace);
}

void LocalAdvertising::ReportOpportunity(AdFormat format, const std::string& adSpace) {
    opportunities_.push_back(std::string(AdFormatName(format)) + " " + adSpace);
}

void LocalAdvertising::CreateBanner(const std::string& placementId, BannerPosition position) {
    // Creating a banner again starts it over: hidden, without a custom position, and not ready
    // until its new load result arrives.
    banners_[placementId] = Banner{false, position, std::nullopt};
    filled_.erase(placementId);
    PostLoadResult(AdFormat::Banner, placementId);
}

const LocalAdvertising::Banner* LocalAdvertising::FindBanner(const std::string& placementId) const {
    auto it = banners_.find(placementId);
    return it != banners_.end() ? &it->second : nullptr;
}

LocalAdvertising::Banner* LocalAdvertising::EditBanner(const std::string& placementId) {
    auto it = banners_.find(placementId);
    if (it != banners_.end()) return &it->second;
    Debug::LogWarning("advertising: no banner \"" + placementId + "\" has been created");
    return nullptr;
}

void LocalAdvertising::ShowBanner(const std::string& placementId) {
    Banner* banner = EditBanner(placementId);
    // Only a real change of visibility leaves a cue, so showing a visible banner again adds no
    // line.
    if (!banner || banner->visible) return;
    banner->visible = true;
    Cue("ad: banner shown");
}

void LocalAdvertising::HideBanner(const std::string& placementId) {
    Banner* banner = EditBanner(placementId);
    if (!banner || !banner->visible) return;
    banner->visible = false;
    Cue("ad: banner hidden");
}

void LocalAdvertising::SetBannerPosition(const std::string& placementId, BannerPosition position) {
    if (Banner* banner = EditBanner(placementId)) {
        banner->position = position;
        // A custom position overrides the preset one, so the new preset would have no effect if it
        // stayed.
        banner->custom.reset();
    }
}

void LocalAdvertising::SetBannerCustomPosition(const std::string& placementId, int x, int y) {
    if (Banner* banner = EditBanner(placementId)) banner->custom = std::make_pair(x, y);
}

// The same 300 by 250 is given for any id, whether or not such a banner was created.
BannerSize LocalAdvertising::GetBannerSize(const std::string&) const { return kMediumRectangle; }

}  // namespace Engine
