/*
 * Keeps one socket.io connection in the state its owner wants. Connect and Close record the wish
 * in `target`, while the manager's callbacks move `current` and then call the owner's hooks. After
 * a drop or a failed attempt SetIntervalTargetCurrent compares the two and, where they differ,
 * starts a repeating timer that calls WebSocketConnect until they agree. The callbacks and the
 * timer hold a weak pointer to `alive_`, so they do nothing once the destructor has begun.
 */
#include "Zeph/SocketIOConnection.h"

#include <stdexcept>

#include "Engine/Net/SocketIOManager.h"
#include "Zeph/Log.h"
#include "Zeph/NetSettings.h"
#include "Zeph/WireMessage.h"

namespace Zeph {

SocketIOConnection::SocketIOConnection(const std::string& url) : url_(url) {
    const size_t colon = url.find("://");
    const std::string scheme = colon == std::string::npos ? url : url.substr(0, colon);
    if (scheme != "http" && scheme != "https") throw std::invalid_argument("Unsupported protocol: " + WireMessage::Printable(scheme));
    WebSocketConnect();
    target = State::Open;
}

SocketIOConnection::~SocketIOConnection() {
    // Goes first, so that a disconnect reported during Close below no longer reaches the hooks.
    alive_.reset();
    if (qline_ && reconnectTimer_) qline_->_SetTimeOutStop(reconnectTimer_);
    if (manager_) manager_->Close();
}

// Also works while an earlier close is still under way: WebSocketConnect then does nothing, but
// with `target` Open the coming disconnect starts the reconnect timer.
void SocketIOConnection::Connect() {
    WebSocketConnect();
    target = State::Open;
}

void SocketIOConnection::Close() {
    WebSocketClose();
    target = State::Closed;
}

bool SocketIOConnection::SendString(const std::string& str) { return manager_ && manager_->Emit("message", str); }

void SocketIOConnection::WebSocketConnect() {
    // Only a closed connection starts an attempt, so repeated calls never replace a manager that
    // is connecting, open or closing.
    if (current != State::Closed) return;
    current = State::Connecting;
    ++attempts_;
    manager_.reset();  // the previous manager is closed and silent from here on
    const NetSettings& s = NetSettings::Current();
    Engine::SocketIOSessionOptions options = s.SessionOptions();
    // Frames up to twice the message cap are read and the message refused by the wire layer (logged,
    // the connection kept); only beyond that does the platform end the connection.
    options.maxFrameBytes = 2 * s.maxFrameBytes + 1024;
    try {
        manager_ = std::make_unique<Engine::SocketIOManager>(url_, options);
    } catch (const std::exception& e) {
        Log::Warning(LogTag::NET, "onError", e.what());
        current = State::Closed;
        SetIntervalTargetCurrent();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    manager_->OnConnect([this, alive] {
        if (alive.lock()) OnConnected();
    });
    manager_->OnDisconnect([this, alive](const std::string& why) {
        if (!alive.lock()) return;
        Log::Info(LogTag::NET, "disconnected", why);
        OnDisconnected();
    });
    manager_->OnConnectFailed([this, alive](const std::string& why) {
        if (alive.lock()) OnFailed(why);
    });
    manager_->OnError([this, alive](const std::string& why) {
        if (alive.lock() && onError) onError(why);
    });
    manager_->On("message", [this, alive](const Engine::SocketIOManager::Args& args) {
        if (!alive.lock()) return;
        // Only the first argument is read, and it must be a string, since get<std::string> throws
        // on another type.
        if (args.empty() || !args[0].is_string()) {
            if (onError) onError("message event without a text argument ignored");
            return;
        }
        OnMessage(args[0].get<std::string>());
    });
}

void SocketIOConnection::WebSocketClose() {
    // An open connection becomes Closed only when the manager reports the disconnect. In Closing
    // or Closed there is nothing to do.
    if (current == State::Open) {
        current = State::Closing;
        manager_->Close();
    } else if (current == State::Connecting) {
        // Closing while connecting cancels the attempt, so no connection opens behind the caller's back.
        manager_.reset();
        current = State::Closed;
    }
}

void SocketIOConnection::OnConnected() {
    // Set before the check, because WebSocketClose closes the manager only from Open; from
    // Connecting it would destroy the manager inside its own callback.
    current = State::Open;
    if (target == State::Closed) {
        WebSocketClose();
        return;
    }
    if (onOpen) onOpen();
}

void SocketIOConnection::OnDisconnected() {
    // The state changes before the comparison: after a drop `target` is still Open and the timer
    // starts, after a finished Close both are Closed and none does. The hook runs last and sees
    // the new state.
    current = State::Closed;
    SetIntervalTargetCurrent();
    if (onClose) onClose();
}

void SocketIOConnection::OnFailed(const std::string& why) {
    current = State::Closed;
    Log::Warning(LogTag::NET, "connection attempt failed", why);
    // During a series of failures the timer is already running, and its next tick makes the next
    // attempt.
    SetIntervalTargetCurrent();
    if (onFail) onFail();
}

void SocketIOConnection::OnMessage(const std::string& text) {
    try {
        // An exception from the hook is logged and stops here, so one bad message does not end the
        // connection or reach the manager.
        if (onMessage) onMessage(text);
    } catch (const std::exception& e) {
        Log::Error(LogTag::MSG, WireMessage::Printable(e.what()));
    }
}

void SocketIOConnection::SetIntervalTargetCurrent() {
    if (target == current || reconnectTimer_) return;  // one reconnect timer at a time
    Qline* q = Qline::Instance();
    if (!q) return;
    // Kept so that the timer is stopped on the same Qline that issued its id.
    qline_ = q;
    std::weak_ptr<bool> alive = alive_;
    reconnectTimer_ = Qline::SetIntervalRealtime(
        [this, alive](int id) {
            if (!alive.lock()) return;
            // Reached once the connection is open again, or when Close was called while waiting.
            // Zeroing the id lets a later drop start a new timer.
            if (target == current) {
                if (qline_) qline_->_SetTimeOutStop(id);
                reconnectTimer_ = 0;
                return;
            }
            if (current != State::Closed) return;  // an attempt is under way
            WebSocketConnect();
            target = State::Open;
        },
        NetSettings::Current().reconnectSeconds);
}

}  // namespace Zeph
