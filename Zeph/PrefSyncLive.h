#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Zeph/Live.h"
#include "Zeph/PrefSync.h"
#include "Zeph/Router.h"

namespace Zeph {

// A preference group whose entries are live values, and whose changes are published to the room
// named after the group so that the player's other clients in it apply them at once. Only updates
// from the player's own id are applied: the group's hash and room belong to that player. The
// shared tables are kept per initialiser, so local users of one process never mix their groups.
// `RouterClear` before the initialiser ends.
class PrefSyncLive : public PrefSync {
public:
    enum class MsgAction { update = 0 };
    static const char* MsgActionName(MsgAction a);
    using LiveValue = Zeph::Live<Value>;
    using Scope = std::pair<const ZephInit*, std::string>;

    PrefSyncLive(ZephInit* zeph, std::vector<std::string> parent);

    std::shared_ptr<Router> GetRouter() const;
    void SetRouter(std::shared_ptr<Router> router);
    // The entry's live value, made on first use holding the entry's value.
    std::shared_ptr<LiveValue> Live(const std::string& subkey);

    std::optional<Entry> LocalSet(const std::string& subkey, const Value& value, int version = 0) override;
    void RemoteSet(const std::string& subkey, const Entry& entry) override;
    using PrefSync::RemoteSet;
    void Set(const std::string& subkey, const Value& value) override;
    // An "update" [subkey, value, version] from `from`: applied when the sender is allowed and the
    // version in range and newer; never published again nor uploaded.
    void FilterUpdate(const std::string& from, const Value::List& args);
    // The player's own id (its other devices share it); nobody when this client has no id.
    virtual bool AllowsSender(const std::string& from) const;
    void Join();
    void Leave();

    static void Clean();
    static void RouterClear();

    static std::map<Scope, std::shared_ptr<LiveValue>> refLive;  // (initialiser, key + subkey)
    static std::map<Scope, std::shared_ptr<Router>> refRouter;   // (initialiser, key)
};

}  // namespace Zeph
