#include "Scripts/Singletons/RemoteConfigManager.h"

#include "Engine/Services/Services.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/RemoteConfigParams.h"

#include "Scripts/Singletons/PersistentInstance.h"

ENGINE_REGISTER_COMPONENT(RemoteConfigManager);

Engine::Ref<RemoteConfigManager> RemoteConfigManager::instance_;

void RemoteConfigManager::Describe(Engine::TypeInfo&) {}

RemoteConfigManager* RemoteConfigManager::Instance() {
    return PersistentInstance::Find(instance_, "RemoteConfigManager");
}

void RemoteConfigManager::Awake() {
    if (!PersistentInstance::Claim(instance_, this)) return;
    Engine::Services::RemoteConfig().SetDefaults({{RemoteConfigParams::WithCollectables, true}});
}

bool RemoteConfigManager::GetBoolRemoteConfigParameter(const std::string& pParameter) const {
    return Engine::Services::RemoteConfig().GetBool(pParameter);
}

void RemoteConfigManager::LogAnalyticsEvent(const std::string& event, const std::string& parameterName,
                                            const std::string& parameterValue) {
    Engine::Services::Analytics().Log({event, Engine::AnalyticsEvent::Parameter{parameterName, parameterValue}});
}
