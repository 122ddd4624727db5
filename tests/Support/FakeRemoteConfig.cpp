/*
 * Imitates remote configuration in the two stages of fetch and activate. A completed fetch fills
 * fetched_, which the getters do not see until CompleteActivate hands it to values_.
 */
#include "tests/Support/FakeRemoteConfig.h"

#include <utility>

#include "Engine/World.h"

namespace TestSupport {

FakeRemoteConfig::FakeRemoteConfig(Engine::World& world) : channel_(world.Service<Engine::MainThreadDispatcher>()) {}

void FakeRemoteConfig::SetDefaults(const Engine::RemoteConfigDefaults& defaults, std::function<void()> done) {
    calls.push_back("SetDefaults " + std::to_string(defaults.size()));
    values_.SetDefaults(defaults);
    if (done) channel_.Post(std::move(done));
}

void FakeRemoteConfig::Fetch(double cacheLifetimeSeconds, std::function<void(FetchStatus)> done) {
    calls.push_back("Fetch " + std::to_string(static_cast<int>(cacheLifetimeSeconds)));
    // An empty callback is replaced by one that does nothing, since calling an empty std::function
    // throws.
    fetches_.push_back(done ? std::move(done) : [](FetchStatus) {});
}

void FakeRemoteConfig::Activate(std::function<void(bool)> done) {
    calls.push_back("Activate");
    activations_.push_back(done ? std::move(done) : [](bool) {});
}

void FakeRemoteConfig::CompleteFetch(FetchStatus status) {
    channel_.Post([this, status] {
        // `remote` is read at dispatch, so edits made after CompleteFetch but before the next
        // dispatch still count.
        if (status == FetchStatus::Succeeded) fetched_ = remote;
        for (auto& done : std::exchange(fetches_, {})) done(status);
    });
}

void FakeRemoteConfig::CompleteActivate() {
    channel_.Post([this] {
        const bool changed = values_.Activate(fetched_);
        // Waiting activations all get the same result, and one requested from a callback waits for
        // the next completion.
        for (auto& done : std::exchange(activations_, {})) done(changed);
    });
}

}  // namespace TestSupport
