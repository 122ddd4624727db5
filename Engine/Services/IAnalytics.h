#pragma once

#include <optional>
#include <string>

namespace Engine {

struct AnalyticsEvent {
    struct Parameter {
        std::string name;
        std::string value;
    };
    std::string name;
    std::optional<Parameter> parameter;
};

// The analytics service: events with at most one text parameter. Nothing comes back.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Log(const AnalyticsEvent& event) = 0;

    void LogEvent(const std::string& name) { Log({name, std::nullopt}); }
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
        Log({name, AnalyticsEvent::Parameter{parameter, value}});
    }
};

}  // namespace Engine
