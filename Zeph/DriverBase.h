#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Zeph/IDriverPlugin.h"
#include "Zeph/Router.h"
#include "Zeph/ZephInit.h"

namespace Zeph {

// A feature assembled from plug-ins sharing one router; each is kept under its type name followed by
// its target id, so one driver holds one plug-in of a type per target.
class DriverBase {
public:
    explicit DriverBase(std::shared_ptr<Router> existing) : router(std::move(existing)) {}
    DriverBase(ZephInit* zeph, const std::string& room) : router(std::make_shared<Router>(zeph, room)) { router->RoomJoin(); }
    virtual ~DriverBase() = default;

    std::string GetId() const { return router->GetId(); }
    static std::string PluginKey(const std::string& type, const std::string& targetId) { return type + targetId; }

    // Adds the plug-in; a plug-in already under its key is an error, raised before `Setup`.
    DriverBase& Use(std::shared_ptr<IDriverPlugin> plugin, const std::optional<std::string>& id = std::nullopt) {
        const std::string key = KeyOf(*plugin, id);
        if (plugins.count(key)) throw std::invalid_argument("a plug-in is already attached under this key");
        plugins[key] = plugin;
        plugin->Setup(*this);
        return *this;
    }
    // Puts the plug-in under its key: the handlers of the one there go before the new one's `Setup`.
    DriverBase& Set(std::shared_ptr<IDriverPlugin> plugin, const std::optional<std::string>& id = std::nullopt) {
        const std::string key = KeyOf(*plugin, id);
        plugins[key] = plugin;
        router->Clear(key);
        plugin->Setup(*this);
        return *this;
    }
    template <class T>
    DriverBase& UnSet(const std::string& id = {}) {
        const std::string key = PluginKey(ZephInit::SimpleName(typeid(T)), id);
        plugins.erase(key);
        router->Clear(key);
        return *this;
    }
    template <class T>
    std::shared_ptr<T> Plugin(const std::string& id = {}) const {
        auto it = plugins.find(PluginKey(ZephInit::SimpleName(typeid(T)), id));
        return it == plugins.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
    }

    std::shared_ptr<Router> router;
    std::map<std::string, std::shared_ptr<IDriverPlugin>> plugins;

private:
    static std::string KeyOf(const IDriverPlugin& plugin, const std::optional<std::string>& id) {
        return PluginKey(ZephInit::SimpleName(typeid(plugin)), id ? *id : plugin.GetTargetId());
    }
};

}  // namespace Zeph
