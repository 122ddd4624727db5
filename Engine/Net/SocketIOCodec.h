#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// One Engine.IO 4 packet, with the socket.io 5 packet it carries when it is a message. Only the
// root namespace and text packets are spoken.
struct SocketIOPacket {
    enum class Kind {
        Open,          // "0" + handshake object
        Close,         // "1"
        Ping,          // "2"
        Pong,          // "3"
        Connect,       // "40" (+ object): the namespace is connected
        Disconnect,    // "41"
        Event,         // "42" [ack id] + [name, args...]
        Ack,           // "43" ack id + [args...]
        ConnectError,  // "44" + object
        Noop,          // "6"
        Invalid,       // anything else; `error` says why
    };
    Kind kind = Kind::Invalid;
    nlohmann::ordered_json data;  // the handshake, the event array, the ack arguments
    int64_t ackId = -1;
    std::string error;
};

// What the server's open packet announces, each field checked for its type.
struct SocketIOHandshake {
    std::string sid;
    double pingIntervalMs = 0;
    double pingTimeoutMs = 0;
    uint64_t maxPayload = 0;  // 0: no limit announced
};

// Our own small codec of the two protocols, one Engine.IO packet per WebSocket text frame.
class SocketIOCodec {
public:
    static constexpr size_t kMaxDepth = 64;
    // The ping interval and timeout a server may announce, in milliseconds; others are not taken.
    static constexpr double kMinPingMs = 1;
    static constexpr double kMaxPingMs = 10 * 60 * 1000;

    // False, with the field and what it should be in `why`, when a field is missing or of the
    // wrong type. The numbers are not bounded here.
    static bool ReadHandshake(const nlohmann::ordered_json& open, SocketIOHandshake& out, std::string& why);

    // Never throws: a malformed frame is an Invalid packet with the reason (no payload in it).
    static SocketIOPacket Decode(std::string_view frame, size_t maxDepth = kMaxDepth);

    static std::string EncodePong() { return "3"; }
    static std::string EncodeConnect() { return "40"; }
    static std::string EncodeDisconnect() { return "41"; }
    // "42" [ackId] [name, args...]; `array` must be an array whose element 0 is the event name.
    static std::string EncodeEvent(const nlohmann::ordered_json& array, int64_t ackId = -1);
    static std::string EncodeAck(int64_t ackId, const nlohmann::ordered_json& args);

    // Parses JSON text, refusing nesting deeper than maxDepth; throws nlohmann::json exceptions
    // or std::length_error.
    static nlohmann::ordered_json ParseBounded(std::string_view text, size_t maxDepth);
};

}  // namespace Engine
