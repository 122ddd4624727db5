#pragma once

#include <cstddef>
#include <string>

#include "Engine/Net/SocketIOSession.h"

namespace Zeph {

// The network client's settings. The addresses and keys come from the build (CMake cache variables
// PALEHARBOR_SERVER_URL, PALEHARBOR_WIRE_KEY, PALEHARBOR_DEFAULT_KEY, PALEHARBOR_TABLE_URL), each
// overridden at run time by the environment variable of the same name; PALEHARBOR_SERVER_CA names
// the certificate file the server's chain must lead to (the system's store when empty). Keys are
// never logged. The timings are settings so that tests can shorten them.
struct NetSettings {
    std::string url;         // the makers' server, https, port 3334
    std::string wireKey;     // AES key of every message, the same as the server's
    std::string defaultKey;  // the key a client starts with
    std::string tableUrl;    // the table service
    std::string caFile;

    double reconnectSeconds = 1.0;        // reconnect tick, real time
    double attemptTimeoutSeconds = 10.0;  // a connection attempt that takes longer fails
    double requestTimeoutSeconds = 10.0;  // a request without a reply by then fails
    size_t maxFrameBytes = 1 << 20;       // incoming frames, Base64 text of a message
    size_t maxJsonDepth = 64;
    // The heartbeat when the server announces a ping interval or timeout outside 1 ms to 10
    // minutes: a silent server is then declared dead after their sum.
    double pingIntervalSeconds = 25.0;
    double pingTimeoutSeconds = 20.0;
    int aliveMinSeconds = 1;              // keep-alive periods the server may set
    int aliveMaxSeconds = 300;

    // What every socket.io connection of the client is made with.
    Engine::SocketIOSessionOptions SessionOptions() const;

    // The settings in force; tests change them before they make a client.
    static NetSettings& Current();
    // The settings as the build and the environment give them.
    static NetSettings Defaults();
};

}  // namespace Zeph
