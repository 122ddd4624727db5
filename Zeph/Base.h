#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Zeph/DateTime.h"
#include "Zeph/Invokense.h"
#include "Zeph/Qline.h"
#include "Zeph/SocketIOConnection.h"
#include "Zeph/ZephAction.h"

namespace Zeph {

class Signed;

// The message layer of the client: a list of values becomes one encrypted message sent over the
// socket connection, or kept in the outgoing queue (encrypted) while the connection is not open and
// sent in order at the next open; incoming messages are decrypted and handed to the first route
// entry that matches, on the main thread a frame later. Requests with replies (`OnceSend`) are
// coalesced per route and arguments: identical ones share one message and its reply, different
// ones on one route wait their turn (replies are told apart by route only), and every request ends
// once: with its reply, at its deadline, or when the connection closes after it went out. The
// deadline runs from the asking, whether the request waits its turn, for the connection or for its
// reply; one that never went out leaves every queue at its deadline.
// Everything here runs on the main thread; the network thread only moves bytes.
class Base {
public:
    enum class Status { close = 0, opening = 1, open = 2 };
    // The outcome of a request: its reply's arguments, or why there is none.
    struct Reply {
        bool ok = false;
        Args args;
        std::string error;
    };
    using Handler = std::function<void(const Args&)>;
    using PathHandler = std::function<void(const std::string&, const Args&)>;
    using Failure = std::function<void(const std::string& why)>;

    Base();
    virtual ~Base();
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    virtual void SocketSetup(const std::string& uri, const std::string& skey);
    void Bind();

    // The online id; reading an empty one logs "zeph.core.id is NULL" under AUTH.
    const std::string& id();
    void SetId(std::string value) { id_ = std::move(value); }

    bool Send(const Args& args);
    bool SendEncrypted(const std::string& data);
    virtual void SendString(const std::string& data);
    virtual bool IsConnected();
    void MsgEnqueue(const std::string& item);
    void PurgeQueue();
    size_t QueuedCount();
    // Routes with a request waiting for its reply.
    size_t InFlight() const { return requests_.size(); }

    void On(const std::string& route, Handler cbk);
    void On(const std::string& route, PathHandler cbk);
    void Once(const std::string& route, Handler cbk);
    void Once(const std::string& route, PathHandler cbk);
    void Off(const std::string& route);
    void CheckDual(const std::string& route);

    // A request whose reply comes on its route; `fail` (optional) hears a deadline or a close.
    void OnceSend(const Args& arg, Handler cbk, Failure fail = {});
    void OnceSend(const std::string& route, Handler cbk, Failure fail = {});
    // Runs `ask`; the requests it makes have `due` as their deadline instead of a full one from now,
    // for work asked earlier that had to wait (for the sign-on).
    using Clock = std::chrono::steady_clock;
    void AskWithin(Clock::time_point due, const std::function<void()>& ask);
    // A request on `route` is still waiting (its turn, the connection or its reply).
    bool RouteBusy(const std::string& route) const { return requests_.count(route) > 0; }

    // Decodes and dispatches one incoming message; throws WireError for one that is none.
    void Route(const std::string& data);

    void SocketOnOpen();
    void SocketOnClose();
    void SocketOnError(const std::string& e);
    void SocketOnMessage(const std::string& msg) { Route(msg); }
    void SocketOnFail();

    void SetStatus(Status v);
    std::optional<DateTime> GetStatusTime(Status v) const;
    virtual void UpdateStatus();

    void Connect();
    void Close();
    virtual bool IsOffline() const { return false; }
    int Incr() { return count++; }

    static DateTime TimeUTC();
    void TimeUTC(const std::function<void(DateTime)>& time) { time(TimeUTC()); }
    void RequestTimeUTC(std::function<void(DateTime)> time, Failure fail = {});

    Status status = Status::close;
    std::map<Status, DateTime> statusTime;
    std::unique_ptr<SocketIOConnection> w;
    std::unique_ptr<Signed> sign;
    std::function<void()> onOpen, onClose, onFail;
    std::string skey;
    int count = 0;
    // How route handlers reach the main thread a frame later; Qline's queue when not set.
    std::function<void(std::function<void()>)> enqueue;

protected:
    // Ends the requests that went out before the connection closed: they will get no reply.
    int FailWrittenRequests();

private:
    struct Request {
        std::string key;  // route and arguments
        Args args;
        uint64_t serial = 0;
        uint64_t queued = 0;  // its message while it waits in the outgoing queue
        bool written = false;
        bool expired = false;
        int deadline = 0;
    };
    struct Outgoing {
        uint64_t serial = 0;
        std::string data;
    };
    void StartRequest(const std::string& route);
    void OnRequestReply(const std::string& route, const Args& args);
    void OnRequestDeadline(const std::string& route, uint64_t serial);
    void ArmDeadline(const std::string& route, Request& r, double seconds);
    void StopDeadline(Request& r);
    // Sends or queues; the serial of the queued message, 0 when it went out at once.
    uint64_t Post(const Args& args);
    uint64_t PostEncrypted(const std::string& data);
    uint64_t QueueLocked(const std::string& item);  // msgLock_ held
    void Unqueue(uint64_t serial);
    void Register(const std::string& route, PathHandler cbk, bool once);
    void Dispatch(std::function<void()> work);

    std::string id_;
    std::recursive_mutex actionLock_;
    std::vector<ZephAction> action_;
    uint64_t serials_ = 0;
    std::mutex msgLock_;
    std::deque<Outgoing> msg_;
    uint64_t outgoingSerials_ = 0;
    std::map<std::string, std::deque<Request>> requests_;
    uint64_t requestSerials_ = 0;
    std::optional<Clock::time_point> due_;
    Invokense<Reply> invokense_;
    Engine::Ref<Qline> qline_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zeph
