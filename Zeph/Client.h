#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Zeph/Base.h"

namespace Zeph {

// The connected client: the message layer plus the rooms it has joined, room messaging, the small
// "core/" requests and the sign-on pieces ("sign/handid", "sign/restore"). Identity is the online id
// together with the secret token the server issued with it; the token goes with every sign-on and
// restore and never into a log line.
class Client : public Base {
public:
    Client(const std::string& uri, const std::string& authSeed);
    ~Client() override;

    // Ids from the server must be 1 to 64 of [A-Za-z0-9_-]; anything else is refused.
    static bool IsValidId(const std::string& id);
    // Rooms must not change what a route means: no "/", "*", "#", blanks or control characters.
    static bool IsValidRoom(const std::string& room);

    bool IsJoined(const std::string& room) const { return rooms.count(room) > 0; }
    virtual bool Join(const std::string& room);
    virtual bool Leave(const std::string& room);
    bool RoomSend(const std::vector<std::string>& room, const Value& value);
    bool RoomSend(const std::string& room, const Value& value) { return RoomSend(std::vector<std::string>{room}, value); }
    bool RoomUserSend(const std::string& room, const std::string& user, const Value& value) {
        return RoomSend(std::vector<std::string>{room, user}, value);
    }
    void RoomMessage(const std::string& room, PathHandler cbk);
    void RoomMessage(const std::string& room, Handler cbk);
    void RoomLeave(const std::string& room);

    void Ping(const Value& arg, Handler pong, Failure fail = {});
    void RoomSize(const std::string& room, std::function<void(int)> cbk, Failure fail = {});
    void Stamp(const std::string& room, std::function<void(const std::string&)> cbk, Failure fail = {});
    void Hotel(const std::string& room, std::function<void(const std::vector<std::string>&)> cbk, Failure fail = {});

    // Sign-on: sends ["sign/handid", hid, token]; the reply's id (and token) become the client's.
    void SignHandId(std::function<void()> cbk, Failure fail = {});
    void SignHandId(std::function<void()> cbk, const std::string& hid, Failure fail = {});
    void SignGuid(std::function<void()>) {}
    // Re-attaches a reconnected client: ["sign/restore", id, token]; a refusal runs `onSignLost`.
    void Restore();
    void UpdateStatus() override;

    std::set<std::string> rooms;
    std::string token;
    std::function<void()> onSignLost;  // the server no longer knows this identity

protected:
    // A client that makes no connection (the offline loopback).
    struct NoSocket {};
    explicit Client(NoSocket);

private:
    void Start();
};

}  // namespace Zeph
