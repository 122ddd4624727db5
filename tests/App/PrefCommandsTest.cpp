/*
 * Stores preferences of several types, then runs `pref` and `expect pref` lines through a
 * CommandInterpreter and compares both the ok flag and the exact message.
 */
#include <gtest/gtest.h>

#include "App/CommandInterpreter.h"
#include "Zeph/Prefs.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Zeph::Prefs;

class PrefCommandsTest : public ZephTest::StoreFixture {};

TEST_F(PrefCommandsTest, PrefPrintsAndExpectPrefChecksDecodedValues) {
    App::CommandInterpreter interpreter(world());
    Prefs::Set("Coins", 12);
    Prefs::Set("CurrentMission", "Swamp");
    // With three arguments the value belongs to a name under a key, which the commands address as
    // two words.
    Prefs::Set("OilStation", "BarrelOpened", true);
    Prefs::Set("OilStationProgress", "picked_item_IronRod", 1.0f);

    struct Case {
        const char* line;
        bool ok;
        const char* message;
    };
    // Printing a missing preference succeeds and says so, while expecting a value of it fails. The
    // last word of an expectation is the value: "Coins 12" is key and value, "OilStation
    // BarrelOpened true" is key, name and value, and "Coins" alone is too short.
    const Case cases[] = {
        {"pref Coins", true, "Coins = 12"},
        {"pref CurrentMission", true, "CurrentMission = Swamp"},
        {"pref OilStation BarrelOpened", true, "OilStation BarrelOpened = true"},
        {"pref OilStation", true, R"(OilStation = {"BarrelOpened":true})"},
        {"pref Missing", true, "Missing is not set"},
        {"pref OilStation Missing", true, "OilStation Missing is not set"},
        {"pref", false, "pref takes a key and an optional name"},
        {"expect pref Coins 12", true, ""},
        {"expect pref Coins 13", false, "expected pref Coins to be 13, it is 12"},
        {"expect pref CurrentMission Swamp", true, ""},
        {"expect pref OilStation BarrelOpened true", true, ""},
        {"expect pref OilStationProgress picked_item_IronRod 1.0", true, ""},
        {"expect pref Missing x", false, "expected pref Missing to be x, it is not set"},
        {"expect pref Coins", false, "expect pref takes a key, an optional name and a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = interpreter.Execute(c.line);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.message, c.message);
    }
}

}  // namespace
