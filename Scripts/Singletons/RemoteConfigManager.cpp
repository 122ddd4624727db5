#include "Scripts/Singletons/RemoteConfigManager.h"

#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Services/Services.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(RemoteConfigManager);

Engine::Ref<RemoteConfigManager> RemoteConfigManager::instance_;

void RemoteConfigManager::Describe(Engine::TypeInfo&) {}

RemoteConfigManager* RemoteConfigManager::Instance() {
    if (!instance_) instance_ = Engine::GameObject::FindObjectOfType<RemoteConfigManager>();
    if (!instance_) Engine::GameObject::Create("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
    return instance_.Get();
}

void RemoteConfigManager::Awake() {
    if (!instance_) instance_ = this;
    if (instance_.Get() == this) Engine::DontDestroyOnLoad(gameObject());
}

void RemoteConfigManager::LogAnalyticsEvent(const std::string& pEvent, const std::string& pParameterName,
                                            const std::string& pParameterValue) {
    Engine::Services::Analytics().LogEvent(pEvent, pParameterName, pParameterValue);
}

void RemoteConfigManager::LogAnalyticsEvent(const std::string& pEvent) { Engine::Services::Analytics().LogEvent(pEvent); }
