/*
 * Sends analytics events by two routes: an event with a parameter goes through
 * RemoteConfigManager, a bare one straight to the Analytics service once the manager instance has
 * been requested.
 */
#include "Engine/Services/Services.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/Utils/Tools.h"

void Tools::LogAnalyticsEvent(const std::string& event, const std::string& parameterName,
                              const std::string& parameterValue) {
    RemoteConfigManager::Instance()->LogAnalyticsEvent(event, parameterName, parameterValue);
}

void Tools::LogAnalyticsEvent(const std::string& event) {
    RemoteConfigManager::Instance();  // the manager starts the services the event goes through
    Engine::Services::Analytics().LogEvent(event);
}
