#include "Zeph/LogTag.h"

#include <array>

namespace Zeph {

namespace {

constexpr std::array<const char*, 19> kNames = {
    "REDIS", "AUTH", "NET", "MSG", "PREFS", "RULES", "REWARDS", "AI", "UI", "TEST",
    "SFX", "EVENTS", "AWAY", "SOCIAL", "ROUTER", "QUEUE", "LOBBY", "PACK", "LIVE",
};

}  // namespace

std::string LogTagName(LogTag tag) {
    auto value = static_cast<std::int32_t>(tag);
    if (value >= 0 && static_cast<std::size_t>(value) < kNames.size()) return kNames[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

}  // namespace Zeph
