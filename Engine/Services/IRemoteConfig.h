#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Engine {

using RemoteConfigValue = std::variant<bool, int64_t, double, std::string>;
using RemoteConfigDefaults = std::map<std::string, RemoteConfigValue>;

// The remote-configuration service. Reads answer the activated remote value of a key, else the
// default handed over; values kept as text are converted by the typed reads. Completions reach
// the game on the main thread in a later frame phase (see MainThreadDispatcher).
class IRemoteConfig {
public:
    enum class FetchStatus { Succeeded, Failed, Cancelled };

    virtual ~IRemoteConfig() = default;

    // Take effect at once; `done` follows as a completion.
    virtual void SetDefaults(const RemoteConfigDefaults& defaults, std::function<void()> done = {}) = 0;
    // Fetches remote values unless the last fetch is younger than `cacheLifetimeSeconds` (real time).
    virtual void Fetch(double cacheLifetimeSeconds, std::function<void(FetchStatus)> done = {}) = 0;
    // Makes the last fetched values the active ones; `done` gets whether anything changed.
    virtual void Activate(std::function<void(bool)> done = {}) = 0;

    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual int64_t GetInt64(const std::string& key) const = 0;
    virtual double GetDouble(const std::string& key) const = 0;
};

}  // namespace Engine
