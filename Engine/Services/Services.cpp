/*
 * Looks up the current World on every call, so a reference obtained here belongs to the World
 * current at that moment and must not be kept past that World or a ServiceRegistry::Use that
 * replaces the service.
 */
#include "Engine/Services/Services.h"

#include "Engine/Services/MainThreadDispatcher.h"
#include "Engine/Services/ServiceRegistry.h"
#include "Engine/World.h"

namespace Engine {

ServiceRegistry& Services::Registry() { return World::Current().Service<ServiceRegistry>(); }
IGamesServices& Services::Games() { return Registry().games(); }
IRemoteConfig& Services::RemoteConfig() { return Registry().remoteConfig(); }
IAnalytics& Services::Analytics() { return Registry().analytics(); }
IAdvertising& Services::Advertising() { return Registry().advertising(); }
MainThreadDispatcher& Services::Dispatcher() { return World::Current().Service<MainThreadDispatcher>(); }

}  // namespace Engine
