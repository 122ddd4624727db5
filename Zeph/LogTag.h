#pragma once

#include <cstdint>
#include <string>

#include "Zeph/EnumType.h"

namespace Zeph {

// The modules of the client library, as its tagged log lines name them.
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

// The member name; a value outside the enumeration gives its decimal number.
std::string LogTagName(LogTag tag);

template <>
struct EnumTraits<LogTag> {
    static const EnumType& Type();
};

}  // namespace Zeph
