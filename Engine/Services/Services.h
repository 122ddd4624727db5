#pragma once

#include "Engine/Services/IAdvertising.h"
#include "Engine/Services/IAnalytics.h"
#include "Engine/Services/IGamesServices.h"
#include "Engine/Services/IRemoteConfig.h"

namespace Engine {

class MainThreadDispatcher;
class ServiceRegistry;

// The platform services of the current World, as game code reaches them.
class Services {
public:
    static IGamesServices& Games();
    static IRemoteConfig& RemoteConfig();
    static IAnalytics& Analytics();
    static IAdvertising& Advertising();
    static MainThreadDispatcher& Dispatcher();
    static ServiceRegistry& Registry();  // where tests put in fakes
};

}  // namespace Engine
