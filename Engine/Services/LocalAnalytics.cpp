/*
 * Turns each event into one JSON object, adds the frame count at the moment of the call, and
 * appends it to the file right away, so no event waits in memory.
 */
#include "Engine/Services/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "Engine/Services/ServiceFile.h"
#include "Engine/World.h"

namespace Engine {

LocalAnalytics::LocalAnalytics(World& world)
    : world_(world), path_(ServiceFile::InDataFolder(world.options().dataDir, kFileName)) {}

void LocalAnalytics::Log(const AnalyticsEvent& event) {
    nlohmann::json line = {{"event", event.name}};
    if (event.parameter) line["params"] = {{event.parameter->name, event.parameter->value}};
    line["frame"] = world_.clock().frameCount;
    ServiceFile::AppendLine(path_, ServiceFile::Dump(line));
}

}  // namespace Engine
