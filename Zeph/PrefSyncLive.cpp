/*
 * Extends the preference group with live values and a message room. A local change updates the
 * live value, is stored, and is then both published to the room and uploaded; an update arriving
 * from the room passes the checks in FilterUpdate and is only stored and shown. Live values and
 * routers sit in static tables keyed by initialiser and name, so objects for the same group share
 * them and they outlast any one object.
 */
#include "Zeph/PrefSyncLive.h"

#include "Zeph/Log.h"
#include "Zeph/ZephInit.h"

namespace Zeph {

std::map<PrefSyncLive::Scope, std::shared_ptr<PrefSyncLive::LiveValue>> PrefSyncLive::refLive;
std::map<PrefSyncLive::Scope, std::shared_ptr<Router>> PrefSyncLive::refRouter;

const char* PrefSyncLive::MsgActionName(MsgAction) { return "update"; }

PrefSyncLive::PrefSyncLive(ZephInit* z, std::vector<std::string> p) : PrefSync(z, std::move(p)) {
    auto router = std::make_shared<Router>(zeph, key);
    SetRouter(router);
    router->RoomJoin();
    // The router stays in refRouter after this object is gone, so its handler must not rely on
    // `this` without the check.
    std::weak_ptr<bool> alive = alive_;
    router->OnMessage<Value::List>(MsgActionName(MsgAction::update), [this, alive](const std::string& from, const Value::List& args) {
        if (alive.lock()) FilterUpdate(from, args);
    });
}

std::shared_ptr<Router> PrefSyncLive::GetRouter() const {
    auto it = refRouter.find({zeph, key});
    return it == refRouter.end() ? nullptr : it->second;
}

void PrefSyncLive::SetRouter(std::shared_ptr<Router> router) { refRouter[{zeph, key}] = std::move(router); }

std::shared_ptr<PrefSyncLive::LiveValue> PrefSyncLive::Live(const std::string& subkey) {
    auto& live = refLive[{zeph, key + subkey}];
    if (!live) live = std::make_shared<LiveValue>(Get(subkey));
    return live;
}

std::optional<PrefSync::Entry> PrefSyncLive::LocalSet(const std::string& subkey, const Value& value, int version) {
    // Set even when the base then finds nothing to write.
    Live(subkey)->Set(value);
    return PrefSync::LocalSet(subkey, value, version);
}

void PrefSyncLive::RemoteSet(const std::string& subkey, const Entry& entry) {
    // Publishing does not wait for remoteDelay; only the upload in the base does. An entry [true,
    // 4] under "mute" is sent as ["mute", true, 4].
    if (auto router = GetRouter(); router && entry.size() >= 2)
        router->Publish(MsgActionName(MsgAction::update), Value(Value::List{Value(subkey), entry[0], entry[1]}));
    PrefSync::RemoteSet(subkey, entry);
}

void PrefSyncLive::Set(const std::string& subkey, const Value& value) {
    PrefSync::Set(subkey, value);
    // The base returns early for an unchanged value and then never reaches LocalSet; this still
    // brings back a live value that was changed directly.
    Live(subkey)->Set(value);
}

bool PrefSyncLive::AllowsSender(const std::string& from) const {
    auto router = GetRouter();
    const std::string own = router ? router->GetId() : std::string();
    // Without the emptiness test, a client with no id would accept a sender whose id is empty too.
    return !own.empty() && from == own;
}

void PrefSyncLive::FilterUpdate(const std::string& from, const Value::List& args) {
    if (!AllowsSender(from)) {
        Log::Warning(LogTag::PREFS, "PrefSync: an update from a sender the group does not allow is ignored");
        return;
    }
    if (args.empty() || !args[0].IsString()) {
        Log::Warning(LogTag::PREFS, "PrefSync: an update is no [subkey, value, version]");
        return;
    }
    const std::string subkey = args[0].Text();
    const Value value = args.size() > 1 ? args[1] : Value();
    // A missing or null version counts as 1, while one that does not convert leaves `v` empty and
    // is refused below.
    const std::optional<int64_t> v = args.size() > 2 && !args[2].IsNull() ? SimpleCast::ToObject<int64_t>(args[2]) : std::optional<int64_t>(1);
    if (!v || *v < 1 || *v > kMaxVersion) {
        Log::Warning(LogTag::PREFS, "PrefSync: an update's version is out of range");
        return;
    }
    const int version = static_cast<int>(*v);
    // Calls LocalSet rather than Set, because Set would publish the update again. A client's own
    // message coming back carries the value and version it already holds, so Newer turns it down.
    if (Newer(value, version, Get(subkey), GetVersionLocal(subkey))) LocalSet(subkey, value, version);
}

void PrefSyncLive::Join() {
    if (auto router = GetRouter()) router->Join();
}

void PrefSyncLive::Leave() {
    if (auto router = GetRouter()) router->Leave();
}

// Whoever still holds an old live value keeps it, but later changes go to a new one made by Live.
void PrefSyncLive::Clean() { refLive.clear(); }

void PrefSyncLive::RouterClear() {
    // Covers the routers of every initialiser. Afterwards GetRouter finds none, so RemoteSet only
    // uploads, and Join and Leave do nothing.
    for (auto& [scope, router] : refRouter)
        if (router) router->Clear();
    refRouter.clear();
    refLive.clear();
}

}  // namespace Zeph
