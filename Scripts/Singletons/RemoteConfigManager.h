#pragma once

#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Ref.h"
#include "Engine/Services/IRemoteConfig.h"
#include "Engine/TypeInfo.h"

// The persistent front of the remote configuration, analytics and games-services cloud save: it
// hands the game's defaults to the remote configuration, answers typed reads, forwards analytics
// events, starts the games services and imports the cloud copy of the store once per installation.
class RemoteConfigManager : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeInfo& t);

    // The live manager; else the first one in the scene; else a new object carrying one.
    static RemoteConfigManager* Instance();
    // The game's defaults, in declaration order of the table the game reads.
    static std::vector<std::pair<std::string, Engine::RemoteConfigValue>> DefaultValues();

    void Run() {}
    std::string GetStringRemoteConfigParameter(const std::string& pParameter) const;
    bool GetBoolRemoteConfigParameter(const std::string& pParameter) const;
    int GetIntRemoteConfigParameter(const std::string& pParameter) const;
    float GetFloatRemoteConfigParameter(const std::string& pParameter) const;

    void LogAnalyticsEvent(const std::string& event, const std::string& parameterName,
                           const std::string& parameterValue);
    void LogAnalyticsEvent(const std::string& event);  // without a parameter

    // The games services' new-cloud-values callback: the once-per-installation import.
    void OnNewCloudValues(const std::vector<std::string>& values);
    void OnCloudSaveComplete(bool) {}
    void CloudInitializeComplete();
    void ShowReview() {}

    const Engine::RemoteConfigDefaults& defaults() const { return defaults_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();

    static Engine::Ref<RemoteConfigManager> instance_;
    Engine::RemoteConfigDefaults defaults_;
    int initializeSubscription_ = 0;
    int cloudValuesSubscription_ = 0;
    int cloudSaveSubscription_ = 0;
};
