/*
 * Ties each log tag to the name printed in front of its lines.
 */
#include "Zeph/LogTag.h"

namespace Zeph {

const EnumType& EnumTraits<LogTag>::Type() {
    // Names and numbers must match the LogTag enumeration; a new tag is added in both places.
    // Built on first use.
    static const EnumType type{"LogTag",
                               {{"REDIS", 0},   {"AUTH", 1},    {"NET", 2},    {"MSG", 3},     {"PREFS", 4},
                                {"RULES", 5},   {"REWARDS", 6}, {"AI", 7},     {"UI", 8},      {"TEST", 9},
                                {"SFX", 10},    {"EVENTS", 11}, {"AWAY", 12},  {"SOCIAL", 13}, {"ROUTER", 14},
                                {"QUEUE", 15},  {"LOBBY", 16},  {"PACK", 17},  {"LIVE", 18}}};
    return type;
}

std::string LogTagName(LogTag tag) { return EnumValue::Of(tag).Text(); }

}  // namespace Zeph
