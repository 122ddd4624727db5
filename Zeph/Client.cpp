/*
 * Builds room, sign-on and query calls on Send, OnceSend and On. Room names are checked before
 * they become part of a path. The set of joined rooms, the id and the token outlive a closed
 * connection, and UpdateStatus uses them to restore the session. Start, run by both constructors,
 * registers the handler for a refused restore.
 */
#include "Zeph/Client.h"

#include <limits>

#include "Zeph/Log.h"
#include "Zeph/Signed.h"
#include "Zeph/WireMessage.h"

namespace Zeph {

namespace {

std::string JoinParts(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out;
}

// Returns true when the name is refused, so callers leave at once. The name is logged through
// Printable because a refused one may hold control characters.
bool RefuseRoom(const std::string& room, const char* what) {
    if (Client::IsValidRoom(room)) return false;
    Log::Error(LogTag::NET, what, "room name refused", WireMessage::Printable(room));
    return true;
}

}  // namespace

Client::Client(const std::string& uri, const std::string& authSeed) {
    SocketSetup(uri, authSeed);
    Start();
}

Client::Client(NoSocket) { Start(); }

void Client::Start() {
    const DateTime now = TimeUTC();
    // The last argument is the millisecond within the current second: ticks divided by the ticks
    // of a millisecond, modulo 1000.
    Log::Info(LogTag::NET, "Client Start", now.ToString(),
              static_cast<int>(now.Ticks() / (DateTime::TicksPerSecond / 1000) % 1000));
    On("sign/restore", [this](const Args& args) {
        // The server answers a restore only to refuse it.
        if (!args.empty() && !args[0].IsNull()) return;
        Log::Warning(LogTag::AUTH, "restore refused, signing on again");
        // Dropped before the callback runs, so a sign-on made by the callback is not cleared
        // afterwards.
        sign.reset();
        if (onSignLost) onSignLost();
    });
}

Client::~Client() = default;

bool Client::IsValidId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    // Unsigned because isalnum is undefined for a negative char.
    for (unsigned char c : id)
        if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
    return true;
}

// A "/" is refused because it separates the parts of a path, so one name could pass for two. Bytes
// from 0x80 up are accepted, which admits UTF-8 names; the limit of 128 counts bytes, not
// characters.
bool Client::IsValidRoom(const std::string& room) {
    if (room.empty() || room.size() > 128) return false;
    for (unsigned char c : room)
        if (c <= ' ' || c == 0x7f || c == '/' || c == '*' || c == '#') return false;
    return true;
}

bool Client::Join(const std::string& room) {
    if (RefuseRoom(room, "Join")) return false;
    // Joining again is only warned about: the set keeps one entry and the message is still sent.
    if (IsJoined(room)) Log::Warning(LogTag::NET, "Already joined", room);
    rooms.insert(room);
    return Send({"core/join", room});
}

bool Client::Leave(const std::string& room) {
    if (RefuseRoom(room, "Leave")) return false;
    rooms.erase(room);
    return Send({"core/leave", room});
}

bool Client::RoomSend(const std::vector<std::string>& room, const Value& value) {
    for (auto& part : room)
        if (RefuseRoom(part, "RoomSend")) return false;
    // The parts are checked one by one and then joined, so "a" and "b" go to core/room/a/b.
    return Send({"core/room/" + JoinParts(room), value});
}

void Client::RoomMessage(const std::string& room, PathHandler cbk) {
    if (RefuseRoom(room, "RoomMessage")) return;
    // The handler is registered before the join is sent, so it is in place when the room's first
    // message comes.
    On("core/room/" + room, std::move(cbk));
    Join(room);
}

void Client::RoomMessage(const std::string& room, Handler cbk) {
    RoomMessage(room, [cbk = std::move(cbk)](const std::string&, const Args& a) { cbk(a); });
}

void Client::RoomLeave(const std::string& room) {
    if (RefuseRoom(room, "RoomLeave")) return;
    Off("core/room/" + room);
    Leave(room);
}

void Client::Ping(const Value& arg, Handler pong, Failure fail) { OnceSend({"core/ping", arg}, std::move(pong), std::move(fail)); }

void Client::RoomSize(const std::string& room, std::function<void(int)> cbk, Failure fail) {
    if (RefuseRoom(room, "RoomSize")) return;
    OnceSend(
        {"core/size/" + room, room},
        [cbk = std::move(cbk)](const Args& a) {
            // A reply that is empty or no 32-bit integer is logged, and cbk is not called.
            const int* n = a.empty() ? nullptr : a[0].If<int32_t>();
            if (!n) {
                Log::Error(LogTag::NET, "Client.RoomSize reply is not an integer");
                return;
            }
            cbk(*n);
        },
        std::move(fail));
}

void Client::Stamp(const std::string& room, std::function<void(const std::string&)> cbk, Failure fail) {
    if (RefuseRoom(room, "Stamp")) return;
    OnceSend(
        {"core/stamp", room},
        [cbk = std::move(cbk)](const Args& a) {
            const std::string* s = a.empty() ? nullptr : a[0].If<std::string>();
            if (!s) {
                Log::Error(LogTag::NET, "Client.Stamp reply is not a text");
                return;
            }
            cbk(*s);
        },
        std::move(fail));
}

void Client::Hotel(const std::string& room, std::function<void(const std::vector<std::string>&)> cbk, Failure fail) {
    if (RefuseRoom(room, "Hotel")) return;
    OnceSend(
        {"core/hotel", room},
        [cbk = std::move(cbk)](const Args& a) {
            std::vector<std::string> members;
            for (auto& v : a) {
                // An entry that is no text is logged and left out; cbk still gets the others, or
                // an empty list.
                if (const std::string* s = v.If<std::string>())
                    members.push_back(*s);
                else
                    Log::Error(LogTag::NET, "Client.Hotel item null");
            }
            cbk(members);
        },
        std::move(fail));
}

void Client::SignHandId(std::function<void()> cbk, Failure fail) { SignHandId(std::move(cbk), id(), std::move(fail)); }

void Client::SignHandId(std::function<void()> cbk, const std::string& hid, Failure fail) {
    // The reply handler takes a copy of fail, since it is needed both for a malformed reply and
    // for a request that fails.
    OnceSend(
        {"sign/handid", hid, token},
        [this, cbk = std::move(cbk), fail](const Args& a) {
            const std::string* newId = a.empty() ? nullptr : a[0].If<std::string>();
            const std::string* newToken = a.size() < 2 ? nullptr : a[1].If<std::string>();
            // Everything is checked before anything is stored, so a refused reply leaves the id,
            // token and sign as they were. A token has 1 to 256 characters.
            if (!newId || !IsValidId(*newId) || !newToken || newToken->empty() || newToken->size() > 256) {
                Log::Error(LogTag::AUTH, "sign-on reply refused: no valid id and token");
                if (fail) fail("bad sign-on reply");
                return;
            }
            // The id and token are set before Signed is built and cbk runs, so both find the new
            // ones on this client.
            SetId(*newId);
            token = *newToken;
            sign = std::make_unique<Signed>(*this);
            if (cbk) cbk();
        },
        fail);
}

void Client::Restore() { Send({"sign/restore", id(), token}); }

void Client::UpdateStatus() {
    if (status != Status::close) return;
    // At the next open the server hears who this is first, then the joins, then the rest.
    if (sign) Restore();
    FailWrittenRequests();
    // A copy is walked because the loop erases from rooms and Join inserts into it, which would
    // disturb the iteration.
    const std::set<std::string> copy = rooms;
    for (auto& room : copy) {
        // Taken out first so that Join sees a room not yet joined and gives no warning; Join puts
        // it back.
        rooms.erase(room);
        Join(room);
    }
}

}  // namespace Zeph
