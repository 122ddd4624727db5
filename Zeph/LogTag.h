#pragma once

#include <cstdint>
#include <string>

namespace Zeph {

// The module a line of the tagged log comes from; a line shows the tag by its member name.
enum class LogTag : std::int32_t {
    REDIS = 0,
    AUTH = 1,
    NET = 2,
    MSG = 3,
    PREFS = 4,
    RULES = 5,
    REWARDS = 6,
    AI = 7,
    UI = 8,
    TEST = 9,
    SFX = 10,
    EVENTS = 11,
    AWAY = 12,
    SOCIAL = 13,
    ROUTER = 14,
    QUEUE = 15,
    LOBBY = 16,
    PACK = 17,
    LIVE = 18,
};

// The member name of a tag; a value outside the enumeration as its decimal number.
std::string LogTagName(LogTag tag);

}  // namespace Zeph
