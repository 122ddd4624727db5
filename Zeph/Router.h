#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Zeph/SimpleCast.h"
#include "Zeph/Value.h"
#include "Zeph/ZephAction.h"

class ZephInit;

namespace Zeph {

class IDriverPlugin;

// The message bus of one room: joins it, queues every message published there in arrival order and
// hands each to the handlers of its action, one at a time on the main thread; publishes to the room
// or to chosen members, applies actions locally, and arms per-action time-outs. Rooms written
// "name#N" keep history on the server: their messages carry stamps, and the stamps seen are kept in
// the save store so that a message delivered twice is processed once. Main thread only.
class Router {
public:
    using Message = Value::List;  // [from, action] or [from, action, obj]
    using Filter = std::function<bool(const std::string& from, const std::string& action, const Value& value)>;
    using Listener = std::function<void(const std::string& from, const std::string& action, const Value& value)>;

    struct Callback {
        int priority = 1;
        std::string action;
        std::function<void(const std::string&)> untyped;
        std::function<void(const std::string&, const Value&)> typed;
        std::string type;  // empty for an untyped handler
        std::string target;
    };
    struct Sto {
        int id = 0;
        std::string from;
        std::string action;
    };
    struct SentMsg {
        std::string stamp;
        std::string room;
        Message data;
    };

    // Throws std::invalid_argument when the "#" part of the room string is not an integer.
    Router(ZephInit* zeph, std::string room);
    ~Router();
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;

    std::string GetRoom() const;
    std::string GetId() const;
    void RoomJoin();
    bool IsJoined() const;
    void Join();
    void Leave();

    void OnMessage(const std::string& action, std::function<void(const std::string&)> handler, int priority = 1,
                   const std::string& target = {});
    // A handler for payloads of type T; a payload that does not read as a T is logged and skipped.
    template <class T>
    void OnMessage(const std::string& action, std::function<void(const std::string&, const T&)> handler, int priority = 1,
                   const std::string& target = {}) {
        AddTyped(action, typeid(T).name(), priority, target, [action, handler = std::move(handler)](const std::string& from, const Value& v) {
            std::optional<T> t = SimpleCast::ToObject<T>(v);
            if (!t) throw std::invalid_argument("payload of " + action + " does not fit the handler");
            handler(from, *t);
        });
    }
    void OnPreMessage(const std::string& action, std::function<void(const std::string&)> h, const std::string& target = {}) {
        OnMessage(action, std::move(h), 0, target);
    }
    void OnPosMessage(const std::string& action, std::function<void(const std::string&)> h, const std::string& target = {}) {
        OnMessage(action, std::move(h), 2, target);
    }
    // The owner's identity as handler target: its type name, a driver plug-in's followed by its target id.
    static std::string GetTarget(const std::type_info& owner);
    static std::string GetTarget(const IDriverPlugin& plugin);
    void Clear(const std::string& target);
    void Clear();

    void SetTimeOut(const std::string& from, const std::string& action, std::function<void()> cbk, float seconds = 5);
    void SetTimeOut(const std::string& action, std::function<void()> cbk, float seconds = 5) {
        SetTimeOut(std::string(), action, std::move(cbk), seconds);
    }
    bool StoAny(const std::string& from, const std::string& action, bool strict = true) const;
    void StoClear(const std::string& from, const std::string& action, bool strict = true);
    void StoClear();

    std::string Publish(const std::string& from, const std::string& action, const std::optional<Value>& obj = std::nullopt);
    std::string Publish(const std::string& action, const std::optional<Value>& obj = std::nullopt) {
        return Publish(GetId(), action, obj);
    }
    void PublishSync(const std::string& from, const std::string& action, const std::optional<Value>& obj = std::nullopt);
    void PublishSync(const std::string& action, const std::optional<Value>& obj = std::nullopt) {
        PublishSync(GetId(), action, obj);
    }
    void Send(const std::string& room, const std::vector<std::string>& to, const std::string& action,
              const std::optional<Value>& obj = std::nullopt);
    void Send(const std::vector<std::string>& to, const std::string& action, const std::optional<Value>& obj = std::nullopt);
    void Send(const std::string& to, const std::string& action, const std::optional<Value>& obj = std::nullopt) {
        Send(std::vector<std::string>{to}, action, obj);
    }
    Message Sync(const std::string& from, const std::string& action, const std::optional<Value>& obj = std::nullopt,
                 const std::optional<std::string>& msgStamp = std::nullopt);
    Message SyncFirst(const std::string& from, const std::string& action, const std::optional<Value>& obj = std::nullopt,
                      const std::optional<std::string>& msgStamp = std::nullopt);
    static Message Msg(const std::string& from, const std::string& action, const std::optional<Value>& obj);
    static std::string MsgStamp();

    void MessageAddLast(Message msg);
    void MessageAddFirst(Message msg);
    void MessagePause() { paused = true; }
    void MessageResume();
    bool IsPaused() const { return paused; }
    void MessageNext();
    int MessageProcessNext();
    std::optional<Message> GetNextMessage() const;
    void MessageClear() { messageQueue.clear(); }
    void OnExecuteMessage(Message msg);
    void Process(const std::string& from, const std::string& action, const std::optional<Value>& obj = std::nullopt);
    void Process(const Message& msg);
    std::vector<const Callback*> ProcessCbkList(const std::string& action, bool withPayload) const;
    bool ActionSkip(const std::string& from, const std::string& action) const;
    void PreSubscribe(Filter filter) { onPreDequeueMessage.push_back(std::move(filter)); }
    void Subscribe(Listener observer) { onMessageProcess.push_back(std::move(observer)); }
    void SetCallQueueEmpty(std::function<void()> action);

    // History half: the seen stamps, retransmission, the server's history, inbox and members.
    std::string PrefChecksumKey() const;
    std::vector<std::string> PrefChecksum() const;
    void PrefChecksumSet(std::vector<std::string> stamps);
    void PrefChecksumInsert(size_t index, const std::string& stamp);
    void PrefChecksumClear();
    void ChecksumInsert(const std::optional<std::string>& msgStamp) {
        if (msgStamp) PrefChecksumInsert(0, *msgStamp);
    }
    void ChecksumClear();
    bool CheckRepeated(const std::string& path);
    void Retrans();
    void History(std::function<void()> done, bool hid = false, bool retrans = true);
    void RequestHistory(std::function<void()> done);
    void Inbox(std::function<void(int)> done);
    void GetMembers(std::function<void(const std::vector<std::string>&)> cbk);
    // Writes the seen stamps to the store now (they are otherwise written in batches).
    void FlushChecksum();

    ZephInit* zeph;
    std::string id;
    std::string room;
    std::vector<std::string> actionSkip;
    std::vector<std::string> actionRestrict;
    bool offline = false;
    std::vector<SentMsg> sent;
    std::vector<Callback> msgCallback;
    std::vector<Sto> stoCallback;
    bool paused = false;
    std::deque<Message> messageQueue;
    std::vector<Filter> onPreDequeueMessage;
    std::vector<Listener> onMessageProcess;
    int history = 0;

    static constexpr size_t kSentKept = 20;

private:
    void AddTyped(const std::string& action, std::string type, int priority, const std::string& target,
                  std::function<void(const std::string&, const Value&)> typed);
    void OnRoomMessage(const std::string& path, const Args& args);
    Message Apply(const std::string& from, const std::string& action, const std::optional<Value>& obj,
                  const std::optional<std::string>& msgStamp, bool first);
    void LoadSeen() const;
    void MarkSeenDirty();
    bool HistoryRoute() const { return room.find('#') != std::string::npos; }

    std::function<void()> callQueueEmpty_;
    mutable std::optional<std::vector<std::string>> seen_;
    bool seenDirty_ = false;
    int flushTimer_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zeph
