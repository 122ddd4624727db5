/*
 * Moves messages between the client and the handlers of one room. An arriving message passes the
 * offline, repeat and shape checks, joins messageQueue, is offered to the filters by MessageNext,
 * leaves the queue in MessageProcessNext and reaches the handlers through a step that then pulls
 * the next one. Local messages from Sync enter at the queue and take the same path. The `paused`
 * flag holds the queue while filters decide, and callbacks that may come late hold a weak copy of
 * `alive_`. The history half remembers stamps seen and messages sent, to drop repeats and to send
 * again what the server lacks.
 */
#include "Zeph/Router.h"

#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "Zeph/IDriverPlugin.h"
#include "Zeph/Log.h"
#include "Zeph/Prefs.h"
#include "Zeph/Qline.h"
#include "Zeph/WireMessage.h"
#include "Zeph/ZephInit.h"

namespace Zeph {

namespace {

const std::string* TextAt(const Router::Message& msg, size_t i) { return i < msg.size() ? msg[i].If<std::string>() : nullptr; }

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out;
}

// Payloads stay out of the log: the action and the payload's size only.
int PayloadSize(const std::optional<Value>& obj) { return obj ? static_cast<int>(SimpleCast::Json(*obj).size()) : 0; }

// Seen stamps are written to the store at most this often.
constexpr double kChecksumFlushSeconds = 0.5;

}  // namespace

// The text between the first '#' and the next one becomes `history`: "chat#50" and "chat#50#x"
// both give 50, while "chat#" and "chat#5x" throw. Without a '#' it stays 0, which turns stamps
// off.
Router::Router(ZephInit* z, std::string roomString) : zeph(z), room(std::move(roomString)) {
    const size_t hash = room.find('#');
    if (hash != std::string::npos) {
        const size_t end = room.find('#', hash + 1);
        const std::string n = room.substr(hash + 1, end == std::string::npos ? std::string::npos : end - hash - 1);
        int value = 0;
        const auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), value);
        // from_chars stops quietly at the first character that is no digit, so the end pointer
        // must be compared too, or "5x" would pass as 5.
        if (n.empty() || ec != std::errc() || p != n.data() + n.size())
            throw std::invalid_argument("room history is not an integer");
        history = value;
    }
    // The bare name becomes part of routes: it must not change what they mean.
    if (!Client::IsValidRoom(GetRoom())) throw std::invalid_argument("room name refused");
}

// Stamps still waiting for the batch timer are written first. Resetting `alive_` then makes the
// weak copies held by pending callbacks expire, so that they return before touching this object.
Router::~Router() {
    FlushChecksum();
    alive_.reset();
}

// Strips leading underscores and everything from the '#' on, so "_chat#50" and "chat" both give
// "chat". A string of underscores alone gives an empty name.
std::string Router::GetRoom() const {
    const size_t start = room.find_first_not_of('_');
    if (start == std::string::npos) return {};
    const size_t hash = room.find('#', start);
    return room.substr(start, hash == std::string::npos ? std::string::npos : hash - start);
}

// An id set on the router wins over the client's, and the result is empty when neither is there.
std::string Router::GetId() const {
    if (!id.empty() || !zeph || !zeph->core) return id;
    return zeph->core->id();
}

void Router::RoomJoin() {
    if (!zeph || !zeph->core) return;
    std::weak_ptr<bool> alive = alive_;
    zeph->core->RoomMessage(GetRoom(), [this, alive](const std::string& path, const Args& args) {
        if (alive.lock()) OnRoomMessage(path, args);
    });
}

void Router::OnRoomMessage(const std::string& path, const Args& args) {
    // This check comes before CheckRepeated, which records the stamp: a message dropped while
    // offline is not marked as seen, and a later copy can still be processed.
    if (offline) return;
    if (CheckRepeated(path)) return;
    const Message* msg = args.empty() ? nullptr : args[0].If<Value::List>();
    // The library has no rule for a malformed message; it is reported and left out of the queue.
    if (!msg || msg->size() < 2 || !(*msg)[0].IsString() || !(*msg)[1].IsString()) {
        Log::Warning(LogTag::ROUTER, "room message is no [from, action(, obj)] array", GetRoom());
        return;
    }
    MessageAddLast(*msg);
}

bool Router::IsJoined() const { return zeph && zeph->core && zeph->core->IsJoined(GetRoom()); }

void Router::Join() {
    if (zeph && zeph->core && !IsJoined()) zeph->core->Join(GetRoom());
}

void Router::Leave() {
    if (zeph && zeph->core && IsJoined()) zeph->core->Leave(GetRoom());
}

void Router::OnMessage(const std::string& action, std::function<void(const std::string&)> handler, int priority,
                       const std::string& target) {
    Callback c;
    c.priority = priority;
    c.action = action;
    c.untyped = std::move(handler);
    c.target = target;
    msgCallback.push_back(std::move(c));
}

void Router::AddTyped(const std::string& action, std::string type, int priority, const std::string& target,
                      std::function<void(const std::string&, const Value&)> typed) {
    Callback c;
    c.priority = priority;
    c.action = action;
    c.typed = std::move(typed);
    c.type = std::move(type);
    c.target = target;
    msgCallback.push_back(std::move(c));
}

std::string Router::GetTarget(const std::type_info& owner) { return ZephInit::SimpleName(owner); }

std::string Router::GetTarget(const IDriverPlugin& plugin) { return ZephInit::SimpleName(typeid(plugin)) + plugin.GetTargetId(); }

// Handlers registered without a target have an empty one, so an empty argument removes just those.
void Router::Clear(const std::string& target) {
    std::erase_if(msgCallback, [&](const Callback& c) { return c.target == target; });
}

// Drops queue, seen stamps, room subscription, handlers and time-outs. Filters, observers, the
// list of sent messages and the paused flag stay as they are.
void Router::Clear() {
    MessageClear();
    ChecksumClear();
    if (zeph && zeph->core) zeph->core->Off("core/room/" + GetRoom());
    Leave();
    msgCallback.clear();
    StoClear();
}

// Time-outs.

void Router::SetTimeOut(const std::string& from, const std::string& action, std::function<void()> cbk, float seconds) {
    const int timer = Qline::SetTimeOut(std::move(cbk), seconds);
    stoCallback.push_back({timer, from, action});
}

namespace {
// A strict match wants the same sender. A loose one also accepts a time-out armed without a
// sender: ("", "move") matches a "move" from "ann" loosely but not strictly.
bool StoMatches(const Router::Sto& s, const std::string& from, const std::string& action, bool strict) {
    if (s.action != action) return false;
    return strict ? s.from == from : (s.from.empty() || s.from == from);
}
}  // namespace

bool Router::StoAny(const std::string& from, const std::string& action, bool strict) const {
    return std::any_of(stoCallback.begin(), stoCallback.end(), [&](const Sto& s) { return StoMatches(s, from, action, strict); });
}

void Router::StoClear(const std::string& from, const std::string& action, bool strict) {
    // The predicate also stops the timer of each entry it selects; erase_if calls it once per
    // element, so no timer is stopped twice.
    std::erase_if(stoCallback, [&](const Sto& s) {
        if (!StoMatches(s, from, action, strict)) return false;
        Qline::SetTimeOutStop(s.id);
        return true;
    });
}

void Router::StoClear() {
    for (auto& s : stoCallback) Qline::SetTimeOutStop(s.id);
    stoCallback.clear();
}

// Publishing.

Router::Message Router::Msg(const std::string& from, const std::string& action, const std::optional<Value>& obj) {
    // The element count carries meaning: Process picks untyped handlers for two elements and typed
    // ones for three. An obj that is present but holds an empty Value still makes three.
    Message m{Value(from), Value(action)};
    if (obj) m.push_back(*obj);
    return m;
}

// Makes a random UUID of version 4 as text. The two masks set the version and variant bits: a byte
// 6 of 0xab becomes 0x4b, and a byte 8 of 0xff becomes 0xbf. The text has 36 characters, and the
// buffer one more for the terminator.
std::string Router::MsgStamp() {
    unsigned char b[16];
    if (RAND_bytes(b, sizeof b) != 1) throw std::runtime_error("no random bytes for a stamp");
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
    char out[37];
    std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1], b[2],
                  b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return out;
}

// Returns the stamp the message was sent under, or an empty string when the room keeps no history.
// It does not run local handlers; PublishSync does that as well.
std::string Router::Publish(const std::string& from, const std::string& action, const std::optional<Value>& obj) {
    Log::Info(LogTag::ROUTER, "Publish(from)", GetRoom(), action, PayloadSize(obj));
    Message msg = Msg(from, action, obj);
    std::string stamp;
    std::string target = room;
    if (history > 0) {
        stamp = MsgStamp();
        target = room + "#" + stamp;
        // The message is recorded even when there is no client to send it, so that Retrans can
        // deliver it later. Past kSentKept entries the oldest go first: the 21st message pushes
        // out the first.
        sent.push_back({stamp, target, msg});
        if (sent.size() > kSentKept) sent.erase(sent.begin(), sent.end() - kSentKept);
    }
    if (zeph && zeph->core) zeph->core->Send({"core/room/" + target, Value(msg)});
    return stamp;
}

void Router::PublishSync(const std::string& from, const std::string& action, const std::optional<Value>& obj) {
    Log::Info(LogTag::ROUTER, "PublishSync(from)", GetRoom(), action, PayloadSize(obj));
    const std::string stamp = Publish(from, action, obj);
    // Without history the stamp is empty and must become nullopt, or ChecksumInsert would record
    // an empty string as a seen stamp.
    Sync(from, action, obj, stamp.empty() ? std::nullopt : std::optional<std::string>(stamp));
}

Router::Message Router::Sync(const std::string& from, const std::string& action, const std::optional<Value>& obj,
                             const std::optional<std::string>& msgStamp) {
    return Apply(from, action, obj, msgStamp, false);
}

Router::Message Router::SyncFirst(const std::string& from, const std::string& action, const std::optional<Value>& obj,
                                  const std::optional<std::string>& msgStamp) {
    return Apply(from, action, obj, msgStamp, true);
}

Router::Message Router::Apply(const std::string& from, const std::string& action, const std::optional<Value>& obj,
                              const std::optional<std::string>& msgStamp, bool first) {
    // The server's copy of this message, when it comes back, is then a repeat.
    ChecksumInsert(msgStamp);
    Message m = Msg(from, action, obj);
    if (first) MessageAddFirst(m);
    else MessageAddLast(m);
    return m;
}

void Router::Send(const std::string& toRoom, const std::vector<std::string>& to, const std::string& action,
                  const std::optional<Value>& obj) {
    Log::Info(LogTag::ROUTER, "Send", GetRoom(), static_cast<int>(to.size()), action, PayloadSize(obj));
    // The ids are about to be joined into a route with '/', so all of them are checked before
    // anything is sent or queued. One bad id refuses the whole call.
    for (auto& t : to)
        if (!Client::IsValidId(t)) {
            Log::Error(LogTag::ROUTER, "Send refused: a target is no member id", WireMessage::Printable(t));
            return;
        }
    std::vector<std::string> targets{history > 0 ? toRoom + "#" + MsgStamp() : toRoom};
    targets.insert(targets.end(), to.begin(), to.end());
    const std::string me = GetId();
    if (std::find(to.begin(), to.end(), me) != to.end()) {
        // The search starts after the first element, which is the room, so a room named like the
        // own id is not removed by mistake.
        targets.erase(std::find(targets.begin() + 1, targets.end(), me));
        MessageAddLast(Msg(me, action, obj));
        Log::Warning(LogTag::ROUTER, "Send(to) from and to are equals (removed) and call Sync!");
        // Only the room is left, meaning the sender was the sole target. Its copy is already in
        // the local queue, and a route without members would address the whole room.
        if (targets.size() < 2) {
            Log::Warning(LogTag::ROUTER, "Not Published");
            return;
        }
    }
    // With room "chat" and targets "ann" and "bob" the route is "core/room/chat/ann/bob".
    if (zeph && zeph->core) zeph->core->Send({"core/room/" + Joined(targets), Value(Msg(me, action, obj))});
}

void Router::Send(const std::vector<std::string>& to, const std::string& action, const std::optional<Value>& obj) {
    // An action such as "_ping" in room "chat#50" goes to "_chat#50"; other actions use the room
    // string unchanged.
    Send(action.starts_with("_") ? "_" + room : room, to, action, obj);
}

// The queue.

void Router::MessageAddLast(Message msg) {
    messageQueue.push_back(std::move(msg));
    if (!paused) MessageNext();
}

void Router::MessageAddFirst(Message msg) {
    messageQueue.push_front(std::move(msg));
    if (!paused) MessageNext();
}

// Goes back through MessageNext, so a message held by a filter is offered to the filters again. To
// let it pass without asking them, MessageProcessNext is the call to use.
void Router::MessageResume() {
    if (!paused) return;
    paused = false;
    MessageNext();
}

void Router::MessageNext() {
    if (messageQueue.empty() || paused) return;
    // Set before the filters run, so a message that a filter adds only joins the queue and does
    // not start a second round. If a filter returns false the flag stays set, and the queue waits
    // for MessageResume or MessageProcessNext.
    paused = true;
    const Message& head = messageQueue.front();
    // Sender, action and value are copies because a filter may change the queue, which would leave
    // a reference to the head dangling.
    const std::string from = TextAt(head, 0) ? *TextAt(head, 0) : "";
    const std::string action = TextAt(head, 1) ? *TextAt(head, 1) : "";
    const Value value = head.size() >= 3 ? head[2] : Value();
    // Actions that Process will discard anyway are not shown to the filters, so they cannot hold
    // up the queue.
    if (!ActionSkip(from, action))
        for (auto& filter : onPreDequeueMessage)
            if (!filter(from, action, value)) return;  // held, the message at the head
    MessageProcessNext();
}

// Releases the queue and takes the head without asking the filters. Returns the length before
// removal: 3 with three messages waiting, 0 when there was nothing to do.
int Router::MessageProcessNext() {
    paused = false;
    const int before = static_cast<int>(messageQueue.size());
    if (!messageQueue.empty()) {
        Message head = std::move(messageQueue.front());
        messageQueue.pop_front();
        OnExecuteMessage(std::move(head));
    }
    if (messageQueue.empty() && callQueueEmpty_) {
        // Taken out and cleared before the call, so it runs once and may itself set a new
        // callback. The explicit nullptr is needed because a moved-from std::function has an
        // unspecified content.
        auto done = std::move(callQueueEmpty_);
        callQueueEmpty_ = nullptr;
        done();
    }
    return before;
}

std::optional<Router::Message> Router::GetNextMessage() const {
    if (messageQueue.empty()) return std::nullopt;
    return messageQueue.front();
}

// With an empty queue the action runs at once. Otherwise it replaces a callback set earlier, which
// is then never called. A queue counts as empty once its last message is taken out, even if the
// step for that message still waits in Enqueue.
void Router::SetCallQueueEmpty(std::function<void()> action) {
    if (messageQueue.empty()) {
        if (action) action();
        return;
    }
    callQueueEmpty_ = std::move(action);
}

void Router::OnExecuteMessage(Message msg) {
    std::weak_ptr<bool> alive = alive_;
    // The step owns the message, which has already left the queue. After its handlers it calls
    // MessageNext, and this is what keeps the queue moving; a handler that pauses the router
    // breaks the chain until it is resumed.
    auto step = [this, alive, msg = std::move(msg)] {
        if (!alive.lock()) return;
        // A failing handler is reported and the queue goes on.
        try {
            Process(msg);
        } catch (const std::exception& e) {
            Log::Error(LogTag::ROUTER, "handler failed", GetRoom(), WireMessage::Printable(e.what()));
        }
        if (!paused) MessageNext();
    };
    if (zeph) zeph->Enqueue(std::move(step));
    else step();
}

// Dispatch.

bool Router::ActionSkip(const std::string&, const std::string& action) const {
    auto holds = [&](const std::vector<std::string>& list) { return std::find(list.begin(), list.end(), action) != list.end(); };
    if (!actionSkip.empty() && holds(actionSkip)) return true;
    return !actionRestrict.empty() && !holds(actionRestrict);
}

// The pointers lead into msgCallback and hold only until that vector changes, so callers that run
// handlers must copy the entries first.
std::vector<const Router::Callback*> Router::ProcessCbkList(const std::string& action, bool withPayload) const {
    std::vector<const Callback*> out;
    for (auto& c : msgCallback)
        if (c.action == action && (withPayload ? static_cast<bool>(c.typed) : static_cast<bool>(c.untyped))) out.push_back(&c);
    // Lower priorities run first: 0 for OnPreMessage, 1 by default, 2 for OnPosMessage. The stable
    // sort keeps registration order among equals.
    std::stable_sort(out.begin(), out.end(), [](const Callback* a, const Callback* b) { return a->priority < b->priority; });
    return out;
}

void Router::Process(const Message& msg) {
    const std::string from = TextAt(msg, 0) ? *TextAt(msg, 0) : "";
    const std::string action = TextAt(msg, 1) ? *TextAt(msg, 1) : "";
    Process(from, action, msg.size() >= 3 ? std::optional<Value>(msg[2]) : std::nullopt);
}

void Router::Process(const std::string& from, const std::string& action, const std::optional<Value>& obj) {
    if (ActionSkip(from, action)) return;
    // The loose match clears time-outs armed for this sender and those armed for anyone. It
    // happens before the handlers, so a handler can arm the same time-out anew. A skipped action
    // has returned above and leaves its time-outs running.
    StoClear(from, action, false);
    // Copies: a handler may register or clear handlers.
    std::vector<Callback> list;
    for (const Callback* c : ProcessCbkList(action, obj.has_value())) list.push_back(*c);
    bool first = true;
    for (auto& c : list) {
        if (obj) c.typed(from, *obj);
        else c.untyped(from);
        // Observers run once per message, right after the first handler and before the others. A
        // message without a matching handler does not reach them, nor does one whose first handler
        // throws.
        if (first) {
            first = false;
            const std::vector<Listener> observers = onMessageProcess;
            for (auto& o : observers) o(from, action, obj ? *obj : Value());
        }
    }
}

// History half.

std::string Router::PrefChecksumKey() const { return "checksum" + std::to_string(zeph ? zeph->index : 0); }

// Reads the store on first use only. `seen_` is filled with an empty list before the read, so a
// missing or unreadable entry counts as loaded and is not looked up again.
void Router::LoadSeen() const {
    if (seen_) return;
    seen_.emplace();
    const Value v = Prefs::Get(PrefChecksumKey(), GetRoom());
    if (const auto* list = v.If<Value::List>())
        for (auto& s : *list)
            if (const auto* t = s.If<std::string>()) seen_->push_back(*t);
}

std::vector<std::string> Router::PrefChecksum() const {
    LoadSeen();
    return *seen_;
}

void Router::PrefChecksumSet(std::vector<std::string> stamps) {
    seen_ = std::move(stamps);
    MarkSeenDirty();
}

void Router::PrefChecksumInsert(size_t index, const std::string& stamp) {
    LoadSeen();
    // The index is clamped to the end of the list. New stamps go in at 0, so the list runs from
    // newest to oldest and the cap below cuts the oldest: a history of 50 keeps 500 stamps, a
    // history of 0 keeps none.
    seen_->insert(seen_->begin() + static_cast<long>(std::min(index, seen_->size())), stamp);
    const size_t cap = static_cast<size_t>(std::max(history, 0)) * 10;
    if (seen_->size() > cap) seen_->resize(cap);
    MarkSeenDirty();
}

void Router::MarkSeenDirty() {
    // Batched: a store write (encrypted) per room message would cost more than the message.
    seenDirty_ = true;
    // A timer already running will write this change too, so a burst of messages costs one write.
    if (flushTimer_) return;
    std::weak_ptr<bool> alive = alive_;
    flushTimer_ = Qline::SetTimeOutRealtime(
        [this, alive] {
            if (!alive.lock()) return;
            // Cleared before the write, so that the next change can start a new timer.
            flushTimer_ = 0;
            FlushChecksum();
        },
        kChecksumFlushSeconds);
    // An id of 0 means that no timer was started; the stamps are then written at once instead of
    // being left in memory.
    if (!flushTimer_) FlushChecksum();
}

void Router::FlushChecksum() {
    if (!seenDirty_ || !seen_) return;
    seenDirty_ = false;
    Prefs::Set(PrefChecksumKey(), GetRoom(), Value(*seen_));
}

void Router::PrefChecksumClear() {
    // An empty list rather than no list, so LoadSeen does not go back to the store. Clearing the
    // dirty flag keeps a timer still pending from writing anything after the entry is removed.
    seen_.emplace();
    seenDirty_ = false;
    Prefs::UnSet(PrefChecksumKey(), GetRoom());
}

void Router::ChecksumClear() {
    Log::Info(LogTag::ROUTER, "History :: ChecksumClear()", GetRoom());
    PrefChecksumClear();
}

// Asking also records: the first call for a stamp stores it and returns false, the next returns
// true. The stamp is the text between the first '#' of the path and the next one or the end. Paths
// without a stamp, and rooms without history, never count as repeated.
bool Router::CheckRepeated(const std::string& path) {
    Log::Info(LogTag::ROUTER, "CheckRepeated", WireMessage::Printable(WireMessage::RouteOf(path)));
    if (history <= 0) return false;
    const size_t hash = path.find('#');
    if (hash == std::string::npos) return false;
    const size_t end = path.find('#', hash + 1);
    const std::string stamp = path.substr(hash + 1, end == std::string::npos ? std::string::npos : end - hash - 1);
    LoadSeen();
    if (std::find(seen_->begin(), seen_->end(), stamp) != seen_->end()) {
        Log::Info(LogTag::ROUTER, "Message repeated");
        return true;
    }
    PrefChecksumInsert(0, stamp);
    return false;
}

void Router::Retrans() {
    if (!zeph || !zeph->core) return;
    std::weak_ptr<bool> alive = alive_;
    zeph->core->Stamp(GetRoom(), [this, alive](const std::string& last) {
        if (!alive.lock()) return;
        // Resends what follows the last stamp the server reports. With s1, s2 and s3 kept, an
        // answer of s2 resends s3, and an unknown stamp resends all three. Each goes out on its
        // recorded route and so keeps its first stamp.
        auto it = std::find_if(sent.begin(), sent.end(), [&](const SentMsg& s) { return s.stamp == last; });
        it = it == sent.end() ? sent.begin() : it + 1;
        for (; it != sent.end(); ++it) {
            Log::TestShout("Retrans", GetRoom());
            zeph->core->Send({"core/room/" + it->room, Value(it->data)});
        }
    });
}

void Router::History(std::function<void()> done, bool hid, bool retrans) {
    if (retrans) Retrans();
    if (!HistoryRoute() || !zeph || !zeph->core) {
        Log::Warning(LogTag::ROUTER, "History :: not # rooms doesn't persist history");
        if (done) done();
        return;
    }
    const std::vector<std::string> seen = PrefChecksum();
    // The list is newest first, so the front tells the server where this client stands. It is read
    // now, not at sign-on, and is empty when nothing has been seen.
    const std::string newest = seen.empty() ? "" : seen.front();
    std::weak_ptr<bool> alive = alive_;
    zeph->OnSignOnServer([this, alive, done, hid, newest] {
        if (!alive.lock()) return;
        const std::string route = "core/history/" + GetRoom() + (hid ? "/" + GetId() : "");
        zeph->core->OnceSend({Value(route), Value(newest), Value(history)}, [done](const Args&) {
            if (done) done();
        });
    });
}

// Unlike History, it sends an empty stamp in place of the newest one seen, resends nothing and
// does not look for a '#' in the room string.
void Router::RequestHistory(std::function<void()> done) {
    if (!zeph || !zeph->core) return;
    std::weak_ptr<bool> alive = alive_;
    zeph->OnSignOnServer([this, alive, done] {
        if (!alive.lock()) return;
        zeph->core->OnceSend({Value("core/history/" + GetRoom()), Value(""), Value(history)}, [done](const Args&) {
            if (done) done();
        });
    });
}

void Router::Inbox(std::function<void(int)> done) {
    if (room.starts_with("_") || !zeph || !zeph->core) {
        Log::Warning(LogTag::ROUTER, "underscore rooms do not persist messages");
        // -1 tells the caller that no inbox was asked for, as opposed to a count from the server.
        if (done) done(-1);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    zeph->OnSignOnServer([this, alive, done] {
        if (!alive.lock()) return;
        zeph->core->OnceSend({Value("core/inbox/" + GetRoom()), Value(GetId())}, [this, alive, done](const Args& a) {
            const int32_t* n = a.empty() ? nullptr : a[0].If<int32_t>();
            if (!n) {
                Log::Error(LogTag::ROUTER, "inbox reply is not an integer");
                return;
            }
            const int count = *n;
            // The reply may arrive after the router is gone, so `alive` is tested again before
            // `zeph` is read through this. The count is copied into the queued call, which no
            // longer needs the router.
            if (alive.lock() && done) zeph->Enqueue([done, count] { done(count); });
        });
    });
}

void Router::GetMembers(std::function<void(const std::vector<std::string>&)> cbk) {
    if (zeph && zeph->core) zeph->core->Hotel(GetRoom(), std::move(cbk));
}

}  // namespace Zeph
