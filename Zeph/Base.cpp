/*
 * Carries messages between callers and the socket and runs requests with replies on top of that.
 * Outgoing values pass through Post, which serialises and logs them, and PostEncrypted, which
 * encrypts them and then writes or queues; SocketOnOpen drains the queue. Incoming text passes
 * through Route, which picks an entry of `action_` and hands its callback to Dispatch. A request
 * lives in `requests_`, where only the front of each route's deque is in progress, while its
 * callbacks wait in `invokense_` under its key. SocketSetup has to precede Connect, which does
 * nothing without a connection.
 */
#include "Zeph/Base.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "Zeph/AES.h"
#include "Zeph/Log.h"
#include "Zeph/NetSettings.h"
#include "Zeph/Signed.h"
#include "Zeph/SimpleCast.h"
#include "Zeph/WireMessage.h"

namespace Zeph {

namespace {

std::string StatusName(Base::Status s) {
    switch (s) {
        case Base::Status::close:
            return "close";
        case Base::Status::opening:
            return "opening";
        case Base::Status::open:
            return "open";
    }
    return "?";
}

// Needs at least one element, which OnceSend checks before calling. JSON escapes control
// characters inside strings, so the raw \x1f cannot occur in either half and the two cannot run
// together.
std::string RequestKey(const Args& arg) {
    // Route and arguments: identical requests share one reply, different ones do not.
    Args rest(arg.begin() + 1, arg.end());
    return SimpleCast::Json(Value(arg[0])) + "\x1f" + SimpleCast::Json(Value(rest));
}

}  // namespace

Base::Base() : skey(NetSettings::Current().defaultKey) {}

Base::~Base() {
    // Timers and route handlers hold a weak pointer to this flag. Dropping it first makes a
    // callback that still runs later do nothing instead of touching a destroyed object.
    alive_.reset();
    if (qline_)
        for (auto& [route, q] : requests_)
            for (auto& r : q) StopDeadline(r);
}

void Base::SocketSetup(const std::string& uri, const std::string& key) {
    skey = key;
    w = std::make_unique<SocketIOConnection>(uri);
    // The callbacks belong to the connection object, so a newly made one has to be bound again.
    Bind();
}

void Base::Bind() {
    w->onOpen = [this] { SocketOnOpen(); };
    w->onClose = [this] { SocketOnClose(); };
    w->onMessage = [this](const std::string& m) { SocketOnMessage(m); };
    w->onError = [this](const std::string& e) { SocketOnError(e); };
    w->onFail = [this] { SocketOnFail(); };
}

const std::string& Base::id() {
    if (id_.empty()) Log::Warning(LogTag::AUTH, "zeph.core.id is NULL");
    return id_;
}

bool Base::Send(const Args& args) { return Post(args) == 0; }

uint64_t Base::Post(const Args& args) {
    // Route, argument count and size only: payloads, ids and tokens stay out of the log.
    const std::string json = SimpleCast::Json(Value(args));
    const std::string route = !args.empty() && args[0].IsString() ? *args[0].If<std::string>() : "";
    // The route itself is not counted: {"chat", 1, 2} logs 2 arguments.
    Log::Info(LogTag::MSG, "--->", WireMessage::LoggedRoute(WireMessage::RouteOf(route)), static_cast<int>(args.size()) - 1,
              static_cast<int>(json.size()));
    return PostEncrypted(json);
}

bool Base::SendEncrypted(const std::string& data) { return PostEncrypted(data) == 0; }

// The text is encrypted before it is queued, so a waiting message keeps the key that was current
// when it was posted, even if `skey` changes before it goes out.
uint64_t Base::PostEncrypted(const std::string& data) {
    const std::string encrypted = AES::Encrypt(data, skey);
    std::lock_guard<std::mutex> lock(msgLock_);
    // While messages wait, a new one waits behind them, so the order holds.
    if (msg_.empty() && IsConnected()) {
        SendString(encrypted);
        return 0;
    }
    return QueueLocked(encrypted);
}

uint64_t Base::QueueLocked(const std::string& item) {
    // The counter is raised before use, so the first serial is 1 and 0 stays free to mean "sent at
    // once".
    msg_.push_back({++outgoingSerials_, item});
    return outgoingSerials_;
}

void Base::Unqueue(uint64_t serial) {
    if (serial == 0) return;
    std::lock_guard<std::mutex> lock(msgLock_);
    std::erase_if(msg_, [serial](const Outgoing& m) { return m.serial == serial; });
}

void Base::SendString(const std::string& data) {
    if (w) w->SendString(data);
}

bool Base::IsConnected() { return status == Status::open && w && w->connected(); }

// Queues the item as it is and does not try to send it, even on an open connection; it waits for
// the next PurgeQueue. Nothing encrypts it on the way, so it must be encrypted already.
void Base::MsgEnqueue(const std::string& item) {
    std::lock_guard<std::mutex> lock(msgLock_);
    QueueLocked(item);
}

void Base::PurgeQueue() {
    std::lock_guard<std::mutex> lock(msgLock_);
    // The connection is checked before each message, so after a drop the rest stays queued in
    // order. SendString runs with `msgLock_` held, which is not recursive: an override must not
    // call back into the queue methods.
    while (!msg_.empty() && IsConnected()) {
        SendString(msg_.front().data);
        msg_.pop_front();
    }
}

size_t Base::QueuedCount() {
    std::lock_guard<std::mutex> lock(msgLock_);
    return msg_.size();
}

void Base::On(const std::string& route, Handler cbk) {
    Register(route, [cbk = std::move(cbk)](const std::string&, const Args& a) { cbk(a); }, false);
}
void Base::On(const std::string& route, PathHandler cbk) { Register(route, std::move(cbk), false); }
void Base::Once(const std::string& route, Handler cbk) {
    Register(route, [cbk = std::move(cbk)](const std::string&, const Args& a) { cbk(a); }, true);
}
void Base::Once(const std::string& route, PathHandler cbk) { Register(route, std::move(cbk), true); }

// An entry with the same route text is replaced, so the newest registration wins. The lock has to
// be recursive, as CheckDual and Off take it again on this thread.
void Base::Register(const std::string& route, PathHandler cbk, bool once) {
    std::lock_guard<std::recursive_mutex> lock(actionLock_);
    CheckDual(route);
    action_.emplace_back(route, std::move(cbk), once);
    action_.back().serial = ++serials_;
}

void Base::Off(const std::string& route) {
    std::lock_guard<std::recursive_mutex> lock(actionLock_);
    std::erase_if(action_, [&](const ZephAction& a) { return a.route == route; });
}

void Base::CheckDual(const std::string& route) {
    std::lock_guard<std::recursive_mutex> lock(actionLock_);
    for (auto& a : action_)
        if (a.route == route) {
            Log::Warning(LogTag::NET, "Route Action Exists", WireMessage::LoggedRoute(route));
            Off(route);
            // Off has just erased from the vector this loop walks, so the loop must not continue.
            return;
        }
}

void Base::Dispatch(std::function<void()> work) {
    if (enqueue) {
        enqueue(std::move(work));
    } else if (Qline* q = Qline::Instance()) {
        q->Enqueue(std::move(work));
    }
}

void Base::Route(const std::string& data) {
    const NetSettings& s = NetSettings::Current();
    Args message = WireMessage::Decode(data, skey, s.maxFrameBytes, s.maxJsonDepth);
    // Relies on Decode returning a list that begins with a string.
    const std::string path = *message[0].If<std::string>();
    const std::string route = WireMessage::RouteOf(path);
    Log::Info(LogTag::MSG, "<---", WireMessage::LoggedRoute(route), static_cast<int>(message.size()) - 1,
              static_cast<int>(data.size()));
    PathHandler handler;
    {
        std::lock_guard<std::recursive_mutex> lock(actionLock_);
        // The first match in order of registration wins, so an earlier entry can hide a later one
        // that also matches.
        auto it = std::find_if(action_.begin(), action_.end(), [&](const ZephAction& a) { return a.Matches(route); });
        if (it == action_.end()) {
            Log::Warning(LogTag::MSG, "action not found", WireMessage::LoggedRoute(route));
            return;
        }
        // Copied, because the entry may be erased below or replaced before the callback runs. The
        // lock is released before Dispatch, so `enqueue` does not run under it.
        handler = it->callback;
        // A single-use entry goes itself, not whatever else carries the incoming route's text.
        if (it->once) action_.erase(it);
    }
    // The handler gets the arguments without the route; the full path travels beside them.
    message.erase(message.begin());
    Dispatch([handler = std::move(handler), path, args = std::move(message)] { handler(path, args); });
}

void Base::OnceSend(const std::string& route, Handler cbk, Failure fail) { OnceSend(Args{Value(route)}, std::move(cbk), std::move(fail)); }

void Base::OnceSend(const Args& arg, Handler cbk, Failure fail) {
    if (arg.empty() || !arg[0].IsString()) throw std::invalid_argument("OnceSend needs a route");
    const std::string route = *arg[0].If<std::string>();
    const std::string key = RequestKey(arg);
    // The callback is stored whether or not the request is new. Push tells whether the key was
    // absent, and only then is a message needed.
    const bool isNew = invokense_.Push(key, [cbk = std::move(cbk), fail = std::move(fail)](const Reply& r) {
        if (r.ok) {
            if (cbk) cbk(r.args);
        } else if (fail) {
            fail(r.error);
        }
    });
    if (!isNew) return;  // the same request is already waiting: this callback shares its reply
    auto& queue = requests_[route];
    queue.push_back({key, arg, ++requestSerials_});
    // The deadline runs from now, however long the request waits before it goes out.
    double seconds = NetSettings::Current().requestTimeoutSeconds;
    // Uses what is left of the time set by AskWithin: 2 seconds ahead gives 2, and 3 seconds past
    // gives 0, not a negative wait.
    if (due_) seconds = std::max(0.0, std::chrono::duration<double>(*due_ - Clock::now()).count());
    ArmDeadline(route, queue.back(), seconds);
    // A size of 1 means the route was idle. Otherwise the request is started when the one before
    // it leaves the queue.
    if (queue.size() == 1) StartRequest(route);
}

void Base::AskWithin(Clock::time_point due, const std::function<void()>& ask) {
    // The outer value is put back on both ways out, so calls can nest and a throwing `ask` leaves
    // no stale deadline for later requests.
    const std::optional<Clock::time_point> outer = due_;
    due_ = due;
    try {
        ask();
    } catch (...) {
        due_ = outer;
        throw;
    }
    due_ = outer;
}

// The route must have a request at the front of its deque. The handler is registered before the
// message is posted, so a reply finds it; an On entry for the same route text is replaced by it.
void Base::StartRequest(const std::string& route) {
    Request& r = requests_[route].front();
    std::weak_ptr<bool> alive = alive_;
    Once(route, [this, alive, route](const Args& args) {
        if (alive.lock()) OnRequestReply(route, args);
    });
    // A non-zero serial means the message is still in the outgoing queue, where Unqueue can find
    // it.
    r.queued = Post(r.args);
    r.written = r.queued == 0;
}

void Base::ArmDeadline(const std::string& route, Request& r, double seconds) {
    Qline* q = Qline::Instance();
    if (!q) return;
    qline_ = q;
    std::weak_ptr<bool> alive = alive_;
    // The timer remembers the serial, not the Request, which may have been moved or destroyed by
    // the time it fires. Without a Qline the request gets no deadline.
    const uint64_t serial = r.serial;
    r.deadline = Qline::SetTimeOutRealtime(
        [this, alive, route, serial] {
            if (alive.lock()) OnRequestDeadline(route, serial);
        },
        seconds);
}

void Base::OnRequestDeadline(const std::string& route, uint64_t serial) {
    auto it = requests_.find(route);
    if (it == requests_.end()) return;
    auto& queue = it->second;
    auto at = std::find_if(queue.begin(), queue.end(), [serial](const Request& r) { return r.serial == serial; });
    if (at == queue.end() || at->expired) return;
    // The timer has fired, so its id is cleared and StopDeadline will not stop it later.
    at->deadline = 0;
    Log::Warning(LogTag::NET, "request timed out", WireMessage::LoggedRoute(route));
    // Copied now, as the erase below destroys the request while the key is still needed.
    const std::string key = at->key;
    const bool front = at == queue.begin();
    if (front && at->written) {
        // The route stays busy until the late reply or the close, so that reply never answers
        // the next request on it.
        at->expired = true;
    } else {
        // It never went out: it leaves the outgoing queue and the route table, and the next
        // request on its route takes its turn.
        if (front) {
            Unqueue(at->queued);
            Off(route);
        }
        queue.erase(at);
        if (queue.empty()) requests_.erase(it);
        else if (front) StartRequest(route);
    }
    // Settled last, once `requests_` is in its new state, so a callback can ask on the same route
    // again.
    invokense_.Pop(key, Reply{false, {}, "timed out"});
}

void Base::StopDeadline(Request& r) {
    // An id of 0 means no timer is running, which makes a second call harmless.
    if (r.deadline && qline_) qline_->_SetTimeOutStop(r.deadline);
    r.deadline = 0;
}

void Base::OnRequestReply(const std::string& route, const Args& args) {
    auto it = requests_.find(route);
    if (it == requests_.end() || it->second.empty()) return;
    // Replies carry no request id, so one is taken to answer the front. If A went out and expired
    // while B waits, the late reply removes A, starts B and reaches no callback; the next reply
    // then answers B.
    Request done = std::move(it->second.front());
    it->second.pop_front();
    StopDeadline(done);
    const bool more = !it->second.empty();
    if (more) StartRequest(route);
    else requests_.erase(it);
    if (!done.expired) invokense_.Pop(done.key, Reply{true, args, ""});
}

// Works in two passes. The first removes each written front, drops its route entry and starts its
// follower; the second tells the callbacks, which may add requests and so must not run while the
// map is being walked. Requests that already timed out are not told again or counted in the
// result.
int Base::FailWrittenRequests() {
    std::vector<std::pair<std::string, Request>> failed;
    for (auto it = requests_.begin(); it != requests_.end();) {
        auto& queue = it->second;
        if (queue.empty() || !queue.front().written) {
            ++it;
            continue;
        }
        Off(it->first);
        failed.emplace_back(it->first, std::move(queue.front()));
        queue.pop_front();
        StopDeadline(failed.back().second);
        if (queue.empty()) {
            it = requests_.erase(it);
        } else {
            StartRequest(it->first);  // queued now, it goes out at the next open
            ++it;
        }
    }
    int n = 0;
    for (auto& [route, r] : failed)
        if (!r.expired) {
            ++n;
            invokense_.Pop(r.key, Reply{false, {}, "connection closed"});
        }
    if (n > 0) Log::Warning(LogTag::NET, "Invokense<object[]>.Clear()", n);
    return n;
}

void Base::SocketOnOpen() {
    // The status has to be open before PurgeQueue, which sends nothing while IsConnected is false.
    // `onOpen` comes last, so what it sends follows the messages that were waiting.
    SetStatus(Status::open);
    PurgeQueue();
    // The requests that waited in the queue are out now.
    for (auto& [route, queue] : requests_)
        if (!queue.empty() && !queue.front().written) {
            queue.front().written = true;
            queue.front().queued = 0;
        }
    if (onOpen) onOpen();
}

void Base::SocketOnClose() {
    SetStatus(Status::close);
    if (onClose) onClose();
}

void Base::SocketOnFail() {
    if (onFail) onFail();
}

void Base::SocketOnError(const std::string& e) {
    Log::Warning(LogTag::NET, "onError", StatusName(status), WireMessage::Printable(e));
}

void Base::SetStatus(Status v) {
    // Setting the same status again neither renews its time nor notifies anyone.
    if (v == status) return;
    status = v;
    statusTime[v] = TimeUTC();
    if (sign) sign->UpdateStatus();
    UpdateStatus();
}

// Empty for a status that was never entered through SetStatus. The initial `close` is not
// recorded, so it has no time until the first change to it.
std::optional<DateTime> Base::GetStatusTime(Status v) const {
    auto it = statusTime.find(v);
    if (it == statusTime.end()) return std::nullopt;
    return it->second;
}

void Base::UpdateStatus() { Log::Warning(LogTag::NET, "incorrect UpdateStatus ()"); }

void Base::Connect() {
    Log::Info(LogTag::NET, "Connect() Manual");
    if (w) w->Connect();
}

void Base::Close() {
    Log::Info(LogTag::NET, "Close() Manual");
    if (w) w->Close();
}

DateTime Base::TimeUTC() {
    const DateTime now = DateTime::UtcNow();
    const int64_t perMs = DateTime::TicksPerSecond / 1000;
    // Rounds to the nearest millisecond by adding half of one before the division cuts off the
    // rest. With 10000 ticks per millisecond, 12344 becomes 10000 and 15000 becomes 20000.
    return DateTime((now.Ticks() + perMs / 2) / perMs * perMs);
}

void Base::RequestTimeUTC(std::function<void(DateTime)> time, Failure fail) {
    OnceSend(
        "core/utc",
        [time = std::move(time)](const Args& a) {
            int64_t ticks = 0;
            // The tick count must arrive as text; a JSON number gives null here and is refused.
            const std::string* text = a.empty() ? nullptr : a[0].If<std::string>();
            const auto [p, ec] = text ? std::from_chars(text->data(), text->data() + text->size(), ticks)
                                      : std::from_chars_result{nullptr, std::errc::invalid_argument};
            // The whole text must be the number: for "123x" from_chars reads 123 but stops at the
            // x, so `p` is not the end and the reply is refused.
            if (!text || ec != std::errc() || p != text->data() + text->size() || !DateTime::IsValidTicks(ticks)) {
                Log::Warning(LogTag::NET, "core/utc reply is not a tick count");
                return;
            }
            time(DateTime(ticks));
        },
        std::move(fail));
}

}  // namespace Zeph
