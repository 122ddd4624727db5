/*
 * Serves remote values from a local JSON file in two steps: Fetch reads the file into fetched_,
 * then Activate copies fetched_ into values_, which the getters read. Both post to one channel, so
 * an Activate requested after a Fetch runs after it and sees its result.
 */
#include "Engine/Services/LocalRemoteConfig.h"

#include "Engine/Debug.h"
#include "Engine/Services/ServiceFile.h"
#include "Engine/World.h"

namespace Engine {

LocalRemoteConfig::LocalRemoteConfig(World& world)
    : world_(world),
      channel_(world.Service<MainThreadDispatcher>()),
      path_(ServiceFile::InDataFolder(world.options().dataDir, kFileName)) {}

// The defaults apply before this returns; only `done` waits for the queue.
void LocalRemoteConfig::SetDefaults(const RemoteConfigDefaults& defaults, std::function<void()> done) {
    values_.SetDefaults(defaults);
    if (done) channel_.Post(std::move(done));
}

void LocalRemoteConfig::Fetch(double cacheLifetimeSeconds, std::function<void(FetchStatus)> done) {
    channel_.Post([this, cacheLifetimeSeconds, done = std::move(done)] {
        const FetchStatus status = FetchNow(cacheLifetimeSeconds);
        if (done) done(status);
    });
}

IRemoteConfig::FetchStatus LocalRemoteConfig::FetchNow(double cacheLifetimeSeconds) {
    const double now = world_.clock().unscaledTime;
    // With a lifetime of 60 and a fetch at 100, a call at 159 keeps fetched_ and one at 160 reads
    // again; zero or less reads each time.
    if (cacheLifetimeSeconds > 0.0 && lastFetch_ && now - *lastFetch_ < cacheLifetimeSeconds)
        return FetchStatus::Succeeded;
    auto file = ServiceFile::Read(path_);
    if (file.status == ServiceFile::Status::Read && !file.value.is_object()) {
        file.status = ServiceFile::Status::Malformed;
        file.error = path_ + ": must be an object of key to value";
    }
    if (file.status == ServiceFile::Status::Malformed) {
        Debug::LogError(file.error + "; the remote values stay as they were");
        return FetchStatus::Failed;
    }
    // A missing file leaves this map empty, so the next Activate drops the earlier remote values.
    std::map<std::string, std::string> fetched;
    if (file.status == ServiceFile::Status::Read) {
        for (auto& [key, value] : file.value.items()) {
            // dump() would keep a string's quotes; it turns 5 into "5" and true into "true".
            if (value.is_string())
                fetched[key] = value.get<std::string>();
            else if (value.is_boolean() || value.is_number())
                fetched[key] = value.dump();
            else
                Debug::LogError(path_ + ": /" + key + ": a value must be a text, a number or a boolean");
        }
    }
    fetched_ = std::move(fetched);
    // A failed fetch returns before this, so it starts no cache period.
    lastFetch_ = now;
    return FetchStatus::Succeeded;
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
    channel_.Post([this, done = std::move(done)] {
        const bool changed = values_.Activate(fetched_);
        if (done) done(changed);
    });
}

}  // namespace Engine
