#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Zeph/SimpleCast.h"
#include "Zeph/Value.h"

class ZephInit;

namespace Zeph {

class RedisKey;

// Keeps a named group of preference entries in step between the local save store and a hash on the
// server. Every entry is [value, version]; a sync copies the newer side over the older and uploads
// what the server lacks. Versions order the entries; at equal versions the larger JSON text wins,
// so that every copy of a concurrently written entry settles on the same value. Main thread only.
class PrefSync {
public:
    using Entry = Value::List;                   // [value, version]
    using Versions = std::map<std::string, int>;  // subkey to the server's version
    // Versions outside 1..kMaxVersion from the server or a peer are refused, and local counting
    // stops there, so a version can neither be pinned nor overflow.
    static constexpr int kMaxVersion = 2147483646;

    PrefSync(ZephInit* zeph, std::vector<std::string> parent);
    virtual ~PrefSync();
    PrefSync(const PrefSync&) = delete;
    PrefSync& operator=(const PrefSync&) = delete;

    // A new key-command builder for the group's hash; none without an initialiser.
    std::shared_ptr<RedisKey> Key() const;
    Value Get(const std::string& subkey) const;
    template <class T>
    T Get(const std::string& subkey, T def = T{}) const {
        std::optional<T> v = SimpleCast::ToObject<T>(Get(subkey));
        return v ? std::move(*v) : std::move(def);
    }
    int GetVersionLocal(const std::string& subkey) const;
    // The highest version ever written locally in the group.
    int GetVersionLocal() const;
    void SetVersionLocal(int version);

    // Writes the local entry; none when nothing changed (the same value at no newer version).
    virtual std::optional<Entry> LocalSet(const std::string& subkey, const Value& value, int version = 0);
    // Uploads the entry without awaiting a reply (debounced per subkey when remoteDelay > 0).
    virtual void RemoteSet(const std::string& subkey, const Entry& entry);
    void RemoteSet(const std::string& subkey, const Value& value, int version) { RemoteSet(subkey, Entry{value, version}); }
    virtual void Set(const std::string& subkey, const Value& value);
    void UnSet(const std::string& subkey);
    // Removes the group locally (its version counter stays) and on the server.
    void DeleteAll();
    // False also when the server could not be asked.
    void Exists(std::function<void(bool)> done);
    void Save();

    // Reads the server's entries and reconciles each; `ready` hears the server's versions.
    void SyncRemote(std::function<void(const Versions&)> ready = {});
    // Uploads every local entry the server lacks.
    void SyncLocal(const Versions& remoteVersions);
    // One full sync per group at a time: calls made while one runs only add their `ready`, which
    // all run after its upload step. A failed reading runs none of them and frees the group.
    void Sync(std::function<void()> ready = {});

    // Whether [value, version] is to replace [localValue, localVersion].
    static bool Newer(const Value& value, int version, const Value& localValue, int localVersion);

    ZephInit* zeph = nullptr;
    std::vector<std::string> parent;
    std::string key;
    std::function<void()> onRefresh = [] {};
    float remoteDelay = 0;

protected:
    // The local store of the group's two entries: the save store (a test gives each client its own).
    virtual Value LoadLocal(const std::string& name) const;
    virtual void StoreLocal(const std::string& name, const Value& value);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

private:
    void SyncRemote(std::function<void(const Versions&)> ready, std::function<void(const std::string&)> fail);
    void Reconcile(const Value& reply, const std::function<void(const Versions&)>& ready);
    void Upload(const std::string& subkey, const Entry& entry) const;
    std::string Scope() const;
    std::string SyncKey() const;
    Value::Dict Group() const;
};

}  // namespace Zeph
