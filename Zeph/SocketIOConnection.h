#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Zeph/Qline.h"

namespace Engine {
class SocketIOManager;
}

namespace Zeph {

// One socket.io connection to the makers' server for the message layer: the event "message" with
// one text argument both ways, four hooks (and a fifth for a failed attempt), and reconnection by
// itself after a drop unless a close was asked for. It compares the state it wants (`target`) with
// the state it has (`current`) on a reconnect tick of real time. Each attempt is a new platform
// manager; whatever an older one still reports is never heard. Main thread only.
class SocketIOConnection {
public:
    enum class State { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

    // Throws std::invalid_argument "Unsupported protocol: " + scheme unless http or https.
    explicit SocketIOConnection(const std::string& url);
    ~SocketIOConnection();
    SocketIOConnection(const SocketIOConnection&) = delete;
    SocketIOConnection& operator=(const SocketIOConnection&) = delete;

    bool connected() const { return current == State::Open; }
    void Connect();
    void Close();
    // False when the manager did not take it (not connected).
    bool SendString(const std::string& str);

    void WebSocketConnect();
    void WebSocketClose();
    void SetIntervalTargetCurrent();

    std::function<void()> onOpen;
    std::function<void(const std::string&)> onMessage;
    std::function<void()> onClose;
    std::function<void(const std::string&)> onError;
    std::function<void()> onFail;  // an attempt that never opened

    State target = State::Closed;
    State current = State::Closed;
    int attempts() const { return attempts_; }

private:
    void OnConnected();
    void OnDisconnected();
    void OnFailed(const std::string& why);
    void OnMessage(const std::string& text);

    std::string url_;
    std::unique_ptr<Engine::SocketIOManager> manager_;
    Engine::Ref<Qline> qline_;
    int reconnectTimer_ = 0;
    int attempts_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zeph
