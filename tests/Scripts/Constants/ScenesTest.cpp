/*
 * Checks that the mission list, the rooms of each mission and the list of all scenes agree with
 * one another. The first three tests read only constants and the room lookup; the last needs an
 * engine world, because a failed lookup is recorded in its log. A new room changes its mission's
 * count as well as the total.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Scenes.h"
#include "tests/Engine/WorldFixture.h"
#include "tests/Scripts/Constants/ConstantNamesTestSupport.h"

using ConstantsTest::AllDistinct;

TEST(Missions, ThirteenInDeclarationOrder) {
    ASSERT_EQ(Missions::All.size(), 13u);
    EXPECT_TRUE(AllDistinct(Missions::All));
    EXPECT_STREQ(Missions::All.front(), "Mansion");
    EXPECT_STREQ(Missions::All.back(), "Cruise");
    EXPECT_STREQ(Missions::Cemetery, "Cemetery");
}

TEST(Scenes, RoomsPerMissionBeginWithTheMissionName) {
    const std::map<std::string, size_t> rooms = {
        {"Mansion", 10}, {"NationalPark", 9}, {"SkyTower", 10}, {"Cemetery", 8}, {"Mine", 11},
        {"OilStation", 1}, {"Swamp", 2}, {"Diner", 3}, {"AmusementPark", 9}, {"Airport", 5},
        {"Rocketry", 17}, {"Bank", 12}, {"Cruise", 17},
    };
    // The loop visits missions, not entries of this map, so only the equal sizes reveal an entry
    // that belongs to no mission.
    ASSERT_EQ(rooms.size(), Missions::All.size());
    for (const char* mission : Missions::All) {
        SCOPED_TRACE(mission);
        auto found = rooms.find(mission);
        // Must stop the test, since found is dereferenced below.
        ASSERT_NE(found, rooms.end());
        auto list = Scenes::RoomsOf(mission);
        EXPECT_EQ(list.size(), found->second);
        for (const char* room : list) EXPECT_EQ(std::string(room).rfind(mission, 0), 0u) << room;
    }
    EXPECT_STREQ(Scenes::RoomsOf(Missions::OilStation)[0], "OilStationPlatform");
}

TEST(Scenes, AllIsTheFrontEndAndEveryRoomOnce) {
    // The 10 front-end scenes and the 114 rooms counted in the test above make 124.
    EXPECT_EQ(Scenes::All.size(), 124u);
    EXPECT_EQ(Scenes::FrontEnd.size(), 10u);
    EXPECT_TRUE(AllDistinct(Scenes::All));
    std::map<std::string, int> listed;
    for (const char* s : Scenes::FrontEnd) ++listed[s];
    for (const char* mission : Missions::All)
        for (const char* room : Scenes::RoomsOf(mission)) ++listed[room];
    // Has to come before the next loop: operator[] there inserts a 0 for a scene that was not
    // tallied, which would enlarge the map.
    EXPECT_EQ(listed.size(), Scenes::All.size());
    for (const char* s : Scenes::All) EXPECT_EQ(listed[s], 1) << s;
    EXPECT_STREQ(Scenes::Carrousel, "Carrousel");
    EXPECT_STREQ(Scenes::AmusementParkHountedHouseInterior, "AmusementParkHountedHouseInterior");
}

class ScenesLookup : public EngineTest::WorldFixture {};

TEST_F(ScenesLookup, UnknownMissionHasNoRoomsAndIsLoggedAsAMiss) {
    // The class spelling of the cemetery mission is not its name; names are case-sensitive.
    for (const char* name : {"Cementery", "mansion", ""}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Scenes::RoomsOf(name).empty());
    }
    // One miss for each of the three names; the log files it under "mission " and the name.
    EXPECT_EQ(world().log().missCount(), 3);
    EXPECT_EQ(world().log().misses().count("mission Cementery"), 1u);
}
