/*
 * Pins the numbers of LogTag and the texts LogTagName gives them, with digits for a number that
 * has no tag.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Zeph/LogTag.h"

using Zeph::LogTag;
using Zeph::LogTagName;

TEST(LogTag, NineteenTagsShownByTheirMemberNames) {
    struct Case {
        LogTag tag;
        int value;
        const char* name;
    };
    for (const Case& c : {Case{LogTag::REDIS, 0, "REDIS"}, Case{LogTag::PREFS, 4, "PREFS"}, Case{LogTag::TEST, 9, "TEST"},
                          Case{LogTag::ROUTER, 14, "ROUTER"}, Case{LogTag::LIVE, 18, "LIVE"}}) {
        EXPECT_EQ(static_cast<int>(c.tag), c.value) << c.name;
        EXPECT_EQ(LogTagName(c.tag), c.name);
    }
    std::set<std::string> names;
    for (int v = 0; v <= 18; ++v) names.insert(LogTagName(static_cast<LogTag>(v)));
    // A set drops duplicates, so 19 entries from the numbers 0 to 18 mean that no two tags share a
    // name.
    EXPECT_EQ(names.size(), 19u);
    EXPECT_EQ(names.count("18"), 0u);
}

TEST(LogTag, ValueOutsideTheEnumerationShowsAsItsNumber) {
    EXPECT_EQ(LogTagName(static_cast<LogTag>(19)), "19");
    EXPECT_EQ(LogTagName(static_cast<LogTag>(-3)), "-3");
}
