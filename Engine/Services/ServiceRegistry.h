#pragma once

#include <memory>

#include "Engine/Services/IAdvertising.h"
#include "Engine/Services/IAnalytics.h"
#include "Engine/Services/IGamesServices.h"
#include "Engine/Services/IRemoteConfig.h"

namespace Engine {

class World;

// The platform services of one World (a World extension): the local implementations unless a test
// puts in others. Game code reaches them through the Services facade.
class ServiceRegistry {
public:
    explicit ServiceRegistry(World& world);
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    IGamesServices& games() { return *games_; }
    IRemoteConfig& remoteConfig() { return *remoteConfig_; }
    IAnalytics& analytics() { return *analytics_; }
    IAdvertising& advertising() { return *advertising_; }

    // Replaces the current service of that kind; what the old one still had queued is dropped.
    template <class T>
    T& Use(std::unique_ptr<T> service) {
        T& out = *service;
        Put(std::move(service));
        return out;
    }

private:
    void Put(std::unique_ptr<IGamesServices> service) { games_ = std::move(service); }
    void Put(std::unique_ptr<IRemoteConfig> service) { remoteConfig_ = std::move(service); }
    void Put(std::unique_ptr<IAnalytics> service) { analytics_ = std::move(service); }
    void Put(std::unique_ptr<IAdvertising> service) { advertising_ = std::move(service); }

    std::unique_ptr<IGamesServices> games_;
    std::unique_ptr<IRemoteConfig> remoteConfig_;
    std::unique_ptr<IAnalytics> analytics_;
    std::unique_ptr<IAdvertising> advertising_;
};

}  // namespace Engine
