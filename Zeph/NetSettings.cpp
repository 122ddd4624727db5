/*
 * Collects the client's network settings from build defaults and environment variables, and maps
 * some of them to socket.io options.
 */
#include "Zeph/NetSettings.h"

#include <cstdlib>

#if !defined(PALEHARBOR_SERVER_URL_DEFAULT) || !defined(PALEHARBOR_WIRE_KEY_DEFAULT) || \
    !defined(PALEHARBOR_DEFAULT_KEY_DEFAULT) || !defined(PALEHARBOR_TABLE_URL_DEFAULT)
#error "the build configuration sets the network defaults (CMake cache variables PALEHARBOR_SERVER_URL etc.)"
#endif

namespace Zeph {

namespace {

std::string Setting(const char* name, const char* fallback) {
    const char* env = std::getenv(name);
    // A variable set to an empty string counts as unset, so the fallback holds.
    return env && *env ? env : fallback;
}

}  // namespace

NetSettings NetSettings::Defaults() {
    NetSettings s;
    s.url = Setting("PALEHARBOR_SERVER_URL", PALEHARBOR_SERVER_URL_DEFAULT);
    s.wireKey = Setting("PALEHARBOR_WIRE_KEY", PALEHARBOR_WIRE_KEY_DEFAULT);
    s.defaultKey = Setting("PALEHARBOR_DEFAULT_KEY", PALEHARBOR_DEFAULT_KEY_DEFAULT);
    s.tableUrl = Setting("PALEHARBOR_TABLE_URL", PALEHARBOR_TABLE_URL_DEFAULT);
    s.caFile = Setting("PALEHARBOR_SERVER_CA", "");
    return s;
}

Engine::SocketIOSessionOptions NetSettings::SessionOptions() const {
    Engine::SocketIOSessionOptions o;
    o.caFile = caFile;
    // This limits a single connection attempt; requestTimeoutSeconds is not passed on.
    o.connectTimeoutSeconds = attemptTimeoutSeconds;
    o.maxDepth = maxJsonDepth;
    o.defaultPingIntervalSeconds = pingIntervalSeconds;
    o.defaultPingTimeoutSeconds = pingTimeoutSeconds;
    return o;
}

NetSettings& NetSettings::Current() {
    // The environment is read once, on the first call; later changes to it go unnoticed, while
    // edits through the returned reference last.
    static NetSettings current = Defaults();
    return current;
}

}  // namespace Zeph
