/*
 * Holds a group of [value, version] entries as one dictionary in the local store and compares it
 * with a hash on the server. A local change goes through LocalSet, which picks the version, and
 * then RemoteSet, which uploads it at once or after a delay. A full sync first reads the hash and
 * settles each server entry in Reconcile, then SyncLocal uploads what the server did not list, so
 * the versions gathered by the first step steer the second. Replies and timers can come after the
 * object is gone, so their callbacks check a weak pointer to alive_ before they use it.
 */
#include "Zeph/PrefSync.h"

#include <algorithm>
#include <cstdint>

#include "Zeph/Invokense.h"
#include "Zeph/Log.h"
#include "Zeph/Prefs.h"
#include "Zeph/Qline.h"
#include "Zeph/RedisKey.h"
#include "Zeph/ZephInit.h"

namespace Zeph {

namespace {

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    // Only the parts after the first get a separator, so {"a", "b"} gives "a:b" and an empty list
    // gives an empty key.
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? ":" : "") + parts[i];
    return out;
}

// The version of a stored or received entry array: `missing` when it has none, 0 when it is no
// entry or its version is no whole number in range.
int64_t VersionOf(const Value& entry, int64_t missing) {
    // With `missing` 1, ["x"] and ["x", null] give 1, ["x", 7] gives 7, and a plain "x" or an
    // empty list gives 0.
    const auto* list = entry.If<Value::List>();
    if (!list || list->empty()) return 0;
    if (list->size() < 2 || (*list)[1].IsNull()) return missing;
    const std::optional<int64_t> v = SimpleCast::ToObject<int64_t>((*list)[1]);
    return v ? *v : 0;
}

Value ValueOf(const Value& entry) {
    const auto* list = entry.If<Value::List>();
    return list && !list->empty() ? (*list)[0] : Value();
}

// Two nulls are matched here, before Compare is asked.
bool Same(const Value& a, const Value& b) { return (a.IsNull() && b.IsNull()) || SimpleCast::Compare(a, b); }

}  // namespace

PrefSync::PrefSync(ZephInit* z, std::vector<std::string> p) : zeph(z), parent(std::move(p)), key(Join(parent)) {}

// The callbacks hold only weak pointers to alive_, so from here on their lock() fails and they
// leave this object alone.
PrefSync::~PrefSync() { alive_.reset(); }

Value PrefSync::LoadLocal(const std::string& name) const { return Prefs::Get(name); }

void PrefSync::StoreLocal(const std::string& name, const Value& value) { Prefs::Set(name, value); }

// Returns a copy, so a caller that changes it must store the whole dictionary back. A missing or
// non-dictionary value reads as an empty group.
Value::Dict PrefSync::Group() const {
    const Value v = LoadLocal(key);
    const auto* d = v.If<Value::Dict>();
    return d ? *d : Value::Dict();
}

std::shared_ptr<RedisKey> PrefSync::Key() const { return zeph ? zeph->Use<RedisKey>(Value(key)) : nullptr; }

Value PrefSync::Get(const std::string& subkey) const {
    const Value::Dict group = Group();
    const Value* entry = group.Find(subkey);
    return entry ? ValueOf(*entry) : Value();
}

// An absent entry gives 0, which loses to any valid server version, while an entry stored without
// a version gives 1. The range starts at -1 because Reconcile takes that number as the order to
// unset the entry.
int PrefSync::GetVersionLocal(const std::string& subkey) const {
    const Value::Dict group = Group();
    const Value* entry = group.Find(subkey);
    const int64_t v = entry ? VersionOf(*entry, 1) : 0;
    return v >= -1 && v <= kMaxVersion ? static_cast<int>(v) : 0;
}

int PrefSync::GetVersionLocal() const { return SimpleCast::ToObject<int>(LoadLocal(key + "_v")).value_or(0); }

void PrefSync::SetVersionLocal(int version) { StoreLocal(key + "_v", Value(version)); }

// The tie-break gives both sides the same verdict: at version 3 on each, "b" beats "a" wherever
// the two are compared. Equal values at equal versions are newer in neither direction, so nothing
// is copied.
bool PrefSync::Newer(const Value& value, int version, const Value& localValue, int localVersion) {
    if (version != localVersion) return version > localVersion;
    return !Same(value, localValue) && SimpleCast::Json(value) > SimpleCast::Json(localValue);
}

// A caller without a version of its own passes 0 and gets the next one. With 4 stored and a
// changed value, version 0 or 3 is written as 5 and version 7 as 7. A subkey not stored yet, or
// one whose version reads as 0, starts at 1 or at the version passed in if that is higher.
std::optional<PrefSync::Entry> PrefSync::LocalSet(const std::string& subkey, const Value& value, int version) {
    Value::Dict group = Group();
    const Value* current = group.Find(subkey);
    const int old = GetVersionLocal(subkey);
    int64_t next = 1;
    if (current && old != 0) {
        // Equal values count as unchanged unless the caller brings a newer version: a value that
        // came with a newer version must raise ours, or the copies never agree.
        if (Same(ValueOf(*current), value) && version <= old) return std::nullopt;
        // A version at least ours is taken as it is, so an adopted entry keeps its version.
        next = version > 0 && version >= old ? version : int64_t{old} + 1;
    }
    // The maximum lets a first write keep the version it came with. At the ceiling the version no
    // longer rises, and further changes are ordered by their JSON text alone.
    const int v = static_cast<int>(std::clamp<int64_t>(std::max<int64_t>(next, version), 1, kMaxVersion));
    Entry entry{value, v};
    group.Set(subkey, Value(entry));
    StoreLocal(key, Value(std::move(group)));
    // The group's counter only rises here; writing an entry with a lower version leaves it as it
    // is.
    if (GetVersionLocal() < v) SetVersionLocal(v);
    return entry;
}

void PrefSync::Upload(const std::string& subkey, const Entry& entry) const {
    if (auto k = Key()) k->HSet(Value(subkey), Value(entry)).Exec();
}

// The timer's name joins group, subkey and initialiser, so delayed uploads of different subkeys do
// not displace each other. The entry is captured by value and goes up as it was at this call.
void PrefSync::RemoteSet(const std::string& subkey, const Entry& entry) {
    if (remoteDelay <= 0) return Upload(subkey, entry);
    std::weak_ptr<bool> alive = alive_;
    // A group gone before the delay ends uploads nothing; the next sync repairs the server.
    Qline::SetTimeOutOnce(key + "/" + subkey + Scope(), [this, alive, subkey, entry] {
        if (alive.lock()) Upload(subkey, entry);
    }, remoteDelay);
}

void PrefSync::Set(const std::string& subkey, const Value& value) {
    const Value current = Get(subkey);
    // Get returns null both for an absent entry and for a stored null, so nulls are left to
    // LocalSet, which can tell them apart: the first is written as [null, 1], the second counts as
    // unchanged.
    if (!current.IsNull() && !value.IsNull() && SimpleCast::Compare(current, value)) return;
    if (std::optional<Entry> entry = LocalSet(subkey, value, 0)) RemoteSet(subkey, *entry);
}

// The local store is written only if the subkey was there, but the server is told to delete it
// either way.
void PrefSync::UnSet(const std::string& subkey) {
    Value::Dict group = Group();
    if (group.Remove(subkey)) StoreLocal(key, Value(std::move(group)));
    if (auto k = Key()) k->HDel({Value(subkey)}).Exec();
}

void PrefSync::DeleteAll() {
    // Storing null makes Prefs::Set remove the key rather than keep a null under it.
    StoreLocal(key, Value());
    if (auto k = Key()) k->Del().Exec();
}

void PrefSync::Exists(std::function<void(bool)> done) {
    // A group found locally is answered at once without asking the server, so `done` may run
    // before this method returns.
    if (!LoadLocal(key).IsNull()) return done(true);
    auto k = Key();
    if (!k) return done(false);
    k->Exists().Then(
        [done](const Args& r) { done(!r.empty() && SimpleCast::ToObject<int64_t>(r[0]).value_or(0) == 1); },
        [done](const std::string& why) {
            Log::Warning(LogTag::PREFS, "PrefSync.Exists failed", why);
            done(false);
        });
}

void PrefSync::Save() { Prefs::Save(); }

void PrefSync::SyncRemote(std::function<void(const Versions&)> ready) {
    SyncRemote(std::move(ready), [](const std::string& why) { Log::Warning(LogTag::PREFS, "PrefSync.SyncRemote failed", why); });
}

void PrefSync::SyncRemote(std::function<void(const Versions&)> ready, std::function<void(const std::string&)> fail) {
    auto k = Key();
    // This calls `fail` before the method returns, and without testing it, so callers must pass a
    // callable one.
    if (!k) return fail("no client");
    std::weak_ptr<bool> alive = alive_;
    k->HGetAll().Then(
        [this, alive, ready, fail](const Args& r) {
            // Checked before Reconcile, since the group may have been destroyed while the reply
            // was on its way.
            if (!alive.lock()) return fail("group gone");
            Reconcile(r.empty() ? Value() : r[0], ready);
        },
        fail);
}

void PrefSync::Reconcile(const Value& reply, const std::function<void(const Versions&)>& ready) {
    Versions remoteVersions;
    bool changed = false;
    const auto* fields = reply.If<Value::Dict>();
    if (!fields && !reply.IsNull()) Log::Warning(LogTag::PREFS, "PrefSync: the server's entries are no dictionary");
    if (fields) {
        for (const auto& [subkey, remote] : *fields) {
            const int64_t rv = VersionOf(remote, 1);
            // Not an entry, or a version out of range: left out, so the local entry (if any) goes up
            // over it.
            if (rv < 1 || rv > kMaxVersion) {
                Log::Warning(LogTag::PREFS, "PrefSync: a server entry is no [value, version]");
                continue;
            }
            const int remoteVersion = static_cast<int>(rv);
            // Recorded for each valid entry, whichever side wins below, so that SyncLocal does not
            // upload it a second time.
            remoteVersions[subkey] = remoteVersion;
            const int localVersion = GetVersionLocal(subkey);
            const Value remoteValue = ValueOf(remote);
            if (localVersion == -1) {
                UnSet(subkey);
            } else if (Newer(remoteValue, remoteVersion, Get(subkey), localVersion)) {
                // The server's version is kept: [x, 5] over a local version 3 is stored as 5, so
                // the two sides then agree and the next sync copies nothing.
                if (LocalSet(subkey, remoteValue, remoteVersion)) changed = true;
            } else if (Newer(Get(subkey), localVersion, remoteValue, remoteVersion)) {
                RemoteSet(subkey, Get(subkey), localVersion);
            }
        }
    }
    // Runs once after the whole loop, and before `ready` starts the upload of entries the server
    // lacks.
    if (changed && onRefresh) onRefresh();
    if (ready) ready(remoteVersions);
}

void PrefSync::SyncLocal(const Versions& remoteVersions) {
    const Value local = LoadLocal(key);
    const auto* group = local.If<Value::Dict>();
    if (!group) return;
    for (const auto& [subkey, entry] : *group) {
        const auto* list = entry.If<Value::List>();
        // The stored list goes up unchanged, version included; anything that is not a list is
        // skipped.
        if (list && !remoteVersions.count(subkey)) RemoteSet(subkey, *list);
    }
}

// Pending syncs and uploads are per group and initialiser: two local users of one group never
// share one.
std::string PrefSync::Scope() const { return "@" + std::to_string(reinterpret_cast<uintptr_t>(zeph)); }

std::string PrefSync::SyncKey() const { return "PrefSync:" + key + Scope(); }

void PrefSync::Sync(std::function<void()> ready) {
    const std::string k = SyncKey();
    // Queued before SyncRemote starts, because without a client that call fails at once and its
    // Pop must already find this entry.
    const bool start = Invokense<bool>::Shared().Push(k, [ready = std::move(ready)](const bool& ok) {
        if (ok && ready) ready();
    });
    if (!start) return;
    std::weak_ptr<bool> alive = alive_;
    SyncRemote(
        [this, alive, k](const Versions& remoteVersions) {
            // onRefresh runs between the first check and this one, so the group is checked again.
            // Pop follows in either case, since calls waiting under this key would otherwise never
            // be released.
            if (alive.lock()) SyncLocal(remoteVersions);
            Invokense<bool>::Shared().Pop(k, true);
        },
        [k](const std::string& why) {
            Log::Warning(LogTag::PREFS, "PrefSync.Sync failed", why);
            Invokense<bool>::Shared().Pop(k, false);
        });
}

}  // namespace Zeph
