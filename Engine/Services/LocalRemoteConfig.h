#pragma once

#include <map>
#include <optional>
#include <string>

#include "Engine/Services/IRemoteConfig.h"
#include "Engine/Services/MainThreadDispatcher.h"
#include "Engine/Services/RemoteConfigValues.h"

namespace Engine {

class World;

// The remote configuration of play and tests. Its "server" is "remote_config.json" in the data
// folder, an object of key to text, number or boolean; a fetch reads it (none: no remote values),
// an activation makes what was read the active values. A malformed file fails the fetch, logged,
// and the values stay as they were; a value of another kind is logged and left out.
class LocalRemoteConfig : public IRemoteConfig {
public:
    static constexpr const char* kFileName = "remote_config.json";

    explicit LocalRemoteConfig(World& world);

    void SetDefaults(const RemoteConfigDefaults& defaults, std::function<void()> done = {}) override;
    void Fetch(double cacheLifetimeSeconds, std::function<void(FetchStatus)> done = {}) override;
    void Activate(std::function<void(bool)> done = {}) override;
    std::string GetString(const std::string& key) const override { return values_.GetString(key); }
    bool GetBool(const std::string& key) const override { return values_.GetBool(key); }
    int64_t GetInt64(const std::string& key) const override { return values_.GetInt64(key); }
    double GetDouble(const std::string& key) const override { return values_.GetDouble(key); }

    const std::string& path() const { return path_; }

private:
    FetchStatus FetchNow(double cacheLifetimeSeconds);

    World& world_;
    DispatchChannel channel_;
    std::string path_;
    RemoteConfigValues values_;
    std::map<std::string, std::string> fetched_;
    std::optional<double> lastFetch_;  // real time of the last successful fetch
};

}  // namespace Engine
