/*
 * Creates the local implementation behind each of the registry's four interfaces, all on the same
 * World. The members are destroyed in reverse order of declaration: advertising first, games last.
 */
#include "Engine/Services/ServiceRegistry.h"

#include "Engine/Services/LocalAdvertising.h"
#include "Engine/Services/LocalAnalytics.h"
#include "Engine/Services/LocalGamesServices.h"
#include "Engine/Services/LocalRemoteConfig.h"

namespace Engine {

ServiceRegistry::ServiceRegistry(World& world)
    : games_(std::make_unique<LocalGamesServices>(world)),
      remoteConfig_(std::make_unique<LocalRemoteConfig>(world)),
      analytics_(std::make_unique<LocalAnalytics>(world)),
      advertising_(std::make_unique<LocalAdvertising>(world)) {}

ServiceRegistry::~ServiceRegistry() = default;

}  // namespace Engine
