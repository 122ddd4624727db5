#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

class NetworkService;

// What a session tells its manager; made on the network thread, handled on the main thread.
struct SocketIOEvent {
    enum class Kind { Connected, Disconnected, Failed, Event, Ack, Error };
    Kind kind = Kind::Error;
    std::string text;  // the reason of a disconnect, failure or error (never a payload)
    nlohmann::ordered_json data;  // an event's [name, args...], an ack's [args...]
    int64_t ackId = -1;
};

struct SocketIOEndpoint {
    bool tls = true;
    std::string host;
    std::string port;
    std::string path = "/socket.io/";
};

struct SocketIOSessionOptions {
    std::string caFile;                 // the CA the server's chain must lead to; empty: the system's
    double connectTimeoutSeconds = 10;  // until the namespace is connected
    size_t maxFrameBytes = 1 << 20;     // incoming messages beyond this end the connection
    size_t maxDepth = 64;               // JSON nesting of incoming packets
    // The heartbeat used when the server announces a ping interval or timeout outside
    // SocketIOCodec's bounds (1 ms to 10 minutes).
    double defaultPingIntervalSeconds = 25;
    double defaultPingTimeoutSeconds = 20;
};

// One connection attempt and, once it succeeds, the connection: TLS with certificate and host-name
// checks, the WebSocket, the Engine.IO handshake and heartbeat and the root namespace. Lives on the
// network thread; the calls below are safe from any thread and only post work to it.
class SocketIOSession {
public:
    using Sink = std::function<void(SocketIOEvent)>;  // called on the network thread

    static std::shared_ptr<SocketIOSession> Start(NetworkService& service, SocketIOEndpoint endpoint,
                                                  SocketIOSessionOptions options, Sink sink);
    virtual ~SocketIOSession() = default;
    // Sends one Engine.IO text frame (dropped unless connected; the sink hears why).
    virtual void Send(std::string frame) = 0;
    // Ends the attempt or the connection; the sink hears Failed or Disconnected, once.
    virtual void Close() = 0;
};

}  // namespace Engine
