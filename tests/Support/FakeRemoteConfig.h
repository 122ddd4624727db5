#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Services/IRemoteConfig.h"
#include "Engine/Services/MainThreadDispatcher.h"
#include "Engine/Services/RemoteConfigValues.h"

namespace Engine {
class World;
}

namespace TestSupport {

// A scripted remote configuration for game tests: requests are recorded in `calls`; defaults take
// effect at once, while fetches and activations wait for the test to complete them (delivered at
// the next dispatch). `remote` is what a successful fetch brings.
class FakeRemoteConfig : public Engine::IRemoteConfig {
public:
    explicit FakeRemoteConfig(Engine::World& world);

    void SetDefaults(const Engine::RemoteConfigDefaults& defaults, std::function<void()> done = {}) override;
    void Fetch(double cacheLifetimeSeconds, std::function<void(FetchStatus)> done = {}) override;
    void Activate(std::function<void(bool)> done = {}) override;
    std::string GetString(const std::string& key) const override { return values_.GetString(key); }
    bool GetBool(const std::string& key) const override { return values_.GetBool(key); }
    int64_t GetInt64(const std::string& key) const override { return values_.GetInt64(key); }
    double GetDouble(const std::string& key) const override { return values_.GetDouble(key); }

    void CompleteFetch(FetchStatus status);  // on success the fetched values become `remote`
    void CompleteActivate();

    std::vector<std::string> calls;
    std::map<std::string, std::string> remote;

private:
    Engine::DispatchChannel channel_;
    Engine::RemoteConfigValues values_;
    std::map<std::string, std::string> fetched_;
    std::vector<std::function<void(FetchStatus)>> fetches_;
    std::vector<std::function<void(bool)>> activations_;
};

}  // namespace TestSupport
