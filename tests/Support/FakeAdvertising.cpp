/*
 * Stands in for the advertising service and lets a test play the platform's part. Requests go into
 * `calls` at once, while results are posted to the dispatch channel, and the state that goes with
 * a result changes inside the posted action, just before listeners hear of it. Show keeps the
 * advertisement as a template event, from which Raise makes each later event.
 */
#include "tests/Support/FakeAdvertising.h"

#include <gtest/gtest.h>

#include "Engine/World.h"

namespace TestSupport {

namespace {

const char* PositionName(Engine::BannerPosition position) {
    switch (position) {
        case Engine::BannerPosition::Top: return "Top";
        case Engine::BannerPosition::Bottom: return "Bottom";
        case Engine::BannerPosition::Centered: return "Centered";
    }
    return "?";
}

}  // namespace

FakeAdvertising::FakeAdvertising(Engine::World& world) : channel_(world.Service<Engine::MainThreadDispatcher>()) {}

void FakeAdvertising::Start(const Engine::AdStartSettings& settings, std::function<void(bool)> done) {
    // A flag is written as a number, so the line ends in "test=1" or "test=0".
    calls.push_back("Start " + settings.appKey + " test=" + std::to_string(settings.testMode));
    startDone_ = std::move(done);
}

void FakeAdvertising::CompleteStart(bool success) {
    channel_.Post([this, success] {
        started_ = true;
        // The callback is taken out before it runs, so it is called once and may itself call Start
        // again.
        if (startDone_) std::exchange(startDone_, {})(success);
    });
}

void FakeAdvertising::Load(Engine::AdFormat format, const std::string& placementId) {
    calls.push_back(std::string("Load ") + Engine::AdFormatName(format) + " " + placementId);
    // Loading only notes the format for Show; readiness changes through RaiseLoad or the test's
    // own edits of `ready`.
    formats_[placementId] = format;
}

void FakeAdvertising::Show(const std::string& placementId, const std::string& adSpace) {
    calls.push_back("Show " + placementId + " " + adSpace);
    auto it = formats_.find(placementId);
    // A placement that was never loaded counts as an interstitial.
    const auto format = it != formats_.end() ? it->second : Engine::AdFormat::Interstitial;
    showing_ = Engine::AdEvent{Engine::AdEventType::Shown, format, placementId, adSpace, ""};
}

void FakeAdvertising::ReportOpportunity(Engine::AdFormat format, const std::string& adSpace) {
    calls.push_back(std::string("ReportOpportunity ") + Engine::AdFormatName(format) + " " + adSpace);
}

void FakeAdvertising::CreateBanner(const std::string& placementId, Engine::BannerPosition position) {
    calls.push_back("CreateBanner " + placementId + " " + PositionName(position));
}

void FakeAdvertising::SetBannerPosition(const std::string& placementId, Engine::BannerPosition position) {
    calls.push_back("SetBannerPosition " + placementId + " " + PositionName(position));
}

void FakeAdvertising::SetBannerCustomPosition(const std::string& placementId, int x, int y) {
    calls.push_back("SetBannerCustomPosition " + placementId + " " + std::to_string(x) + " " + std::to_string(y));
}

void FakeAdvertising::Raise(Engine::AdEventType type, const std::string& error) {
    if (!showing_) {
        ADD_FAILURE() << "FakeAdvertising::Raise without an advertisement asked for";
        return;
    }
    // Copied now rather than at dispatch, so Shown and Dismissed can be queued together: the
    // second still has its data after the first has run.
    Engine::AdEvent event = *showing_;
    event.type = type;
    event.error = error;
    channel_.Post([this, event] {
        // The cue comes before the listeners are told.
        if (event.type == Engine::AdEventType::Shown) CueShown(event.format);
        // Cleared before the event is raised: a listener finds IsShowing false and may call Show,
        // whose new advertisement a later reset would wipe out.
        if (event.type == Engine::AdEventType::Dismissed || event.type == Engine::AdEventType::FailedToShow)
            showing_.reset();
        events_.Raise(event);
    });
}

void FakeAdvertising::RaiseLoad(Engine::AdEventType type, Engine::AdFormat format, const std::string& placementId) {
    channel_.Post([this, type, format, placementId] {
        // Inserted first, so a listener that asks IsReady during the event gets true.
        if (type == Engine::AdEventType::Loaded) ready.insert(placementId);
        events_.Raise(Engine::AdEvent{type, format, placementId, "", ""});
    });
}

}  // namespace TestSupport
