#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/TypeInfo.h"

// The persistent remote-configuration and analytics manager. For now only the analytics events;
// remote values and the cloud notice come with the front end.
class RemoteConfigManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);
    // One found in the loaded scenes, else a new object carrying one; it survives scene loads.
    static RemoteConfigManager* Instance();

    void LogAnalyticsEvent(const std::string& pEvent, const std::string& pParameterName,
                           const std::string& pParameterValue);
    void LogAnalyticsEvent(const std::string& pEvent);  // without a parameter

    void Awake() override;

private:
    static Engine::Ref<RemoteConfigManager> instance_;
};
