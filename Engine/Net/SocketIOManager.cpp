/*
 * Checks a server URL, starts a session for it and turns what the session reports into calls of
 * the handlers kept in Core. Events arise on the network thread and are posted to the main thread,
 * where Core::Handle updates the state before it calls a handler. Frames go the other way, from
 * Emit through SendFrame to the session. The session's sink holds Core weakly, so the manager can
 * go while events are still queued.
 */
#include "Engine/Net/SocketIOManager.h"

#include <cctype>
#include <stdexcept>

#include "Engine/Net/NetworkService.h"
#include "Engine/Net/SocketIOCodec.h"
#include "Engine/World.h"

namespace Engine {

// Writes `out` only after the last check, so a refused URL leaves it untouched. After the scheme,
// "host:8443/io" gives host "host", port "8443" and path "/io/".
bool SocketIOManager::ParseUrl(const std::string& url, SocketIOEndpoint& out, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    const std::string scheme = "https://";
    if (url.compare(0, scheme.size(), scheme) != 0) return fail("only https URLs are supported");
    const std::string rest = url.substr(scheme.size());
    const size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    std::string path = slash == std::string::npos ? "/socket.io/" : rest.substr(slash);
    if (path == "/") path = "/socket.io/";
    // The session appends its query string directly to the path, so the path must end in a slash.
    if (path.back() != '/') path += '/';
    if (authority.empty() || authority.find('@') != std::string::npos) return fail("bad host");
    std::string host = authority, port = "443";
    // The last colon splits off the port; a colon left in the host, as in "a:b:80", is refused by
    // the character check below.
    const size_t colon = authority.rfind(':');
    if (colon != std::string::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return fail("bad port");
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return fail("bad port");
    }
    if (host.empty()) return fail("bad host");
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return fail("bad host");
    // The path goes into the HTTP request, where a space or control character would break the
    // request line; a '?' would clash with the session's own query.
    for (char c : path)
        if (static_cast<unsigned char>(c) <= ' ' || c == '?' || c == '#') return fail("bad path");
    out.tls = true;
    out.host = host;
    out.port = port;
    out.path = path;
    return true;
}

SocketIOManager::SocketIOManager(const std::string& url, SocketIOSessionOptions options) {
    SocketIOEndpoint endpoint;
    std::string why;
    if (!ParseUrl(url, endpoint, &why)) throw std::invalid_argument("socket.io URL refused: " + why);
    NetworkService& service = World::Current().Service<NetworkService>();
    serviceAlive_ = service.Alive();
    std::weak_ptr<Core> weak = core_;
    NetworkService* net = &service;
    session_ = SocketIOSession::Start(service, endpoint, std::move(options), [net, weak](SocketIOEvent e) {
        // Network thread: hand the event to the main thread; a manager gone by then hears nothing.
        net->PostToMain([weak, e = std::move(e)] {
            if (auto core = weak.lock()) core->Handle(e);
        });
    });
}

// Close posts to the service's io_context, so it is called only while the service lives. Setting
// `ended` matters when a handler destroys its own manager: the sink's lock still holds Core then.
SocketIOManager::~SocketIOManager() {
    core_->ended = true;
    if (session_ && !serviceAlive_.expired()) session_->Close();
}

void SocketIOManager::Core::Handle(const SocketIOEvent& e) {
    if (ended && e.kind != SocketIOEvent::Kind::Disconnected && e.kind != SocketIOEvent::Kind::Failed) return;
    switch (e.kind) {
        case SocketIOEvent::Kind::Connected:
            connected = true;
            if (onConnect) onConnect();
            return;
        case SocketIOEvent::Kind::Disconnected:
        case SocketIOEvent::Kind::Failed: {
            // Taken before the flag is cleared, as it decides between onDisconnect and onFailed.
            // Acknowledgements still waiting are dropped without being called.
            const bool was = connected;
            connected = false;
            ended = true;
            acks.clear();
            if (was && onDisconnect)
                onDisconnect(e.text);
            else if (!was && onFailed)
                onFailed(e.text);
            return;
        }
        case SocketIOEvent::Kind::Event: {
            auto it = events.find(e.data[0].get<std::string>());
            if (it == events.end()) return;
            Args args = Args::array();
            // Skips the name: ["move", 3, 4] reaches the handler as [3, 4].
            for (size_t i = 1; i < e.data.size(); ++i) args.push_back(e.data[i]);
            it->second(args);
            return;
        }
        case SocketIOEvent::Kind::Ack: {
            auto it = acks.find(e.ackId);
            if (it == acks.end()) {
                if (onError) onError("acknowledgement nobody waits for ignored");
                return;
            }
            // Moved out and erased before the call, so it runs at most once and may itself emit
            // and add to the map.
            auto ack = std::move(it->second);
            acks.erase(it);
            ack(e.data);
            return;
        }
        case SocketIOEvent::Kind::Error:
            if (onError) onError(e.text);
            return;
    }
}

// True means handed to the session, which can still drop the frame, for example over the server's
// size limit.
bool SocketIOManager::SendFrame(std::string frame) {
    if (!core_->connected || core_->ended || serviceAlive_.expired()) return false;
    session_->Send(std::move(frame));
    return true;
}

bool SocketIOManager::Emit(const std::string& event, const nlohmann::ordered_json& arg) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array({event, arg});
    return SendFrame(SocketIOCodec::EncodeEvent(array));
}

bool SocketIOManager::Emit(const std::string& event, const nlohmann::ordered_json& arg,
                           std::function<void(const Args& args)> ack) {
    if (!core_->connected || core_->ended) return false;
    // Ids count up from 0, so the first such emit of "move" with 3 is sent as 420["move",3].
    const int64_t id = nextAck_++;
    core_->acks[id] = std::move(ack);
    nlohmann::ordered_json array = nlohmann::ordered_json::array({event, arg});
    return SendFrame(SocketIOCodec::EncodeEvent(array, id));
}

// Leaves Core's state alone: connected() stays true until the session's final event has been
// handled on the main thread.
void SocketIOManager::Close() {
    if (!serviceAlive_.expired() && session_) session_->Close();
}

}  // namespace Engine
