#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"

// The persistent front of the remote configuration and analytics: the reads and events the menus use.
class RemoteConfigManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);
    // The live manager; else a new object carrying one.
    static RemoteConfigManager* Instance();

    bool GetBoolRemoteConfigParameter(const std::string& pParameter) const;
    void LogAnalyticsEvent(const std::string& event, const std::string& parameterName,
                           const std::string& parameterValue);

    void Awake() override;

private:
    static Engine::Ref<RemoteConfigManager> instance_;
};
