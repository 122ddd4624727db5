#pragma once

#include <string>
#include <vector>

#include "Engine/Services/IAnalytics.h"

namespace Engine {
class World;
}

namespace TestSupport {

// Analytics for game tests: every event kept in memory, as "Event" or "Event Name=Value".
class FakeAnalytics : public Engine::IAnalytics {
public:
    explicit FakeAnalytics(Engine::World&) {}

    void Log(const Engine::AnalyticsEvent& event) override {
        lines.push_back(event.parameter ? event.name + " " + event.parameter->name + "=" + event.parameter->value
                                        : event.name);
    }

    std::vector<std::string> lines;
};

}  // namespace TestSupport
