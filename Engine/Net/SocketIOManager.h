#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Net/SocketIOSession.h"

namespace Engine {

// A socket.io client for one server URL, as the client library expects of the platform: made for
// a URL, it starts connecting at once; it raises connect, disconnect, failure and error, carries
// named events with JSON arguments and acknowledgements, and can be closed. One manager is one
// attempt and, when that succeeds, one connection: a caller that wants to reconnect makes a new
// manager. Main thread only; its handlers run in the frame's Services phase, never on the network
// thread, and nothing is heard from a manager once it is closed or destroyed.
class SocketIOManager {
public:
    using Args = nlohmann::ordered_json;  // an array

    // Throws std::invalid_argument for a URL that is not "https://host[:port][/path]".
    explicit SocketIOManager(const std::string& url, SocketIOSessionOptions options = {});
    ~SocketIOManager();
    SocketIOManager(const SocketIOManager&) = delete;
    SocketIOManager& operator=(const SocketIOManager&) = delete;

    // Parses an https URL into host, port (443 by default) and path; false for anything else.
    static bool ParseUrl(const std::string& url, SocketIOEndpoint& out, std::string* why = nullptr);

    void OnConnect(std::function<void()> handler) { core_->onConnect = std::move(handler); }
    void OnDisconnect(std::function<void(const std::string& reason)> handler) { core_->onDisconnect = std::move(handler); }
    // The attempt ended before the namespace connected (refused, timed out, closed meanwhile).
    void OnConnectFailed(std::function<void(const std::string& reason)> handler) { core_->onFailed = std::move(handler); }
    // A recoverable fault (a malformed frame, an oversized send); the connection goes on.
    void OnError(std::function<void(const std::string& reason)> handler) { core_->onError = std::move(handler); }
    // The named event; `args` holds the event's arguments (without its name).
    void On(const std::string& event, std::function<void(const Args& args)> handler) { core_->events[event] = std::move(handler); }

    // Emits [event, arg]; false (nothing sent) unless connected.
    bool Emit(const std::string& event, const nlohmann::ordered_json& arg);
    // The same with an acknowledgement, which `ack` receives with its arguments.
    bool Emit(const std::string& event, const nlohmann::ordered_json& arg, std::function<void(const Args& args)> ack);
    // Ends the attempt or the connection; the disconnect (or failure) is still raised, once.
    void Close();
    bool connected() const { return core_->connected; }

private:
    struct Core {
        bool connected = false;
        bool ended = false;
        std::function<void()> onConnect;
        std::function<void(const std::string&)> onDisconnect, onFailed, onError;
        std::map<std::string, std::function<void(const Args&)>> events;
        std::map<int64_t, std::function<void(const Args&)>> acks;
        void Handle(const SocketIOEvent& e);
    };
    bool SendFrame(std::string frame);

    std::shared_ptr<Core> core_ = std::make_shared<Core>();
    std::shared_ptr<SocketIOSession> session_;
    std::weak_ptr<bool> serviceAlive_;
    int64_t nextAck_ = 0;
};

}  // namespace Engine
