#pragma once

#include <string>

#include "Engine/Services/IAnalytics.h"

namespace Engine {

class World;

// The analytics of play and tests: one JSON line per event appended to "analytics.jsonl" in the
// data folder, {"event": name, "params": {name: value}, "frame": n}, "params" only with a parameter.
class LocalAnalytics : public IAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit LocalAnalytics(World& world);

    void Log(const AnalyticsEvent& event) override;
    const std::string& path() const { return path_; }

private:
    World& world_;
    std::string path_;
};

}  // namespace Engine
