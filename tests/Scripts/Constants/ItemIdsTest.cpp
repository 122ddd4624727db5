/*
 * Checks the item ids of the fourteen id classes against one table that pairs a class's list with
 * its expected size. The first test walks the table for counts and repeats, the second walks it
 * again for underscores, and the third pins single spellings. Adding an item means raising its
 * row's count and the grand total together.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Constants/Items/Airport.h"
#include "Scripts/Constants/Items/AmusementPark.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Items/Cemetery.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Items/Diner.h"
#include "Scripts/Constants/Items/Mansion.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Items/OilStation.h"
#include "Scripts/Constants/Items/Rocketry.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Items/Swamp.h"
#include "tests/Scripts/Constants/ConstantNamesTestSupport.h"

using ConstantsTest::AllDistinct;

namespace {

struct ItemClass {
    const char* name;
    // A view of the class's own array, not a copy, so that array has to outlive the table.
    std::span<const char* const> ids;
    size_t expected;
};

const ItemClass kItemClasses[] = {
    {"Common", Common::All, 2},          {"OilStation", OilStation::All, 7},
    {"Swamp", Swamp::All, 18},           {"Diner", Diner::All, 21},
    {"Cemetery", Cemetery::All, 26},     {"Airport", Airport::All, 45},
    {"Mine", Mine::All, 38},             {"NationalPark", NationalPark::All, 41},
    {"Mansion", Mansion::All, 53},       {"SkyTower", SkyTower::All, 53},
    {"AmusementPark", AmusementPark::All, 56}, {"Rocketry", Rocketry::All, 41},
    {"Bank", Bank::All, 52},             {"Cruise", Cruise::All, 62},
};

}  // namespace

TEST(ItemIds, EachClassHasItsCountOfDistinctIds) {
    size_t total = 0;
    for (const ItemClass& c : kItemClasses) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.ids.size(), c.expected);
        // Distinct within one class only; the same id in two classes does not fail here.
        EXPECT_TRUE(AllDistinct(c.ids));
        total += c.ids.size();
    }
    // Guards the table itself: a deleted row would pass unnoticed in the loop, but it lowers this
    // sum. Without Common's 2, for example, the total would be 513.
    EXPECT_EQ(total, 515u);
}

TEST(ItemIds, OnlyTheAmusementParkWeightsDifferFromTheirNames) {
    EXPECT_STREQ(AmusementPark::Weight10_1, "Weight101");
    EXPECT_STREQ(AmusementPark::Weight10_2, "Weight102");
    EXPECT_STREQ(AmusementPark::Weight10_3, "Weight103");
    EXPECT_STREQ(AmusementPark::Weight50, "Weight50");
    // Constants named with an underscore are exactly those three, so no other id carries one.
    for (const ItemClass& c : kItemClasses)
        for (const char* id : c.ids) EXPECT_EQ(std::string(id).find('_'), std::string::npos) << c.name << " " << id;
}

TEST(ItemIds, SharedIdsAndTheMissionSpellingsStandAsGiven) {
    // The texts are compared letter by letter, so respelling one of them fails here even when its
    // identifier is changed along with it.
    EXPECT_STREQ(Common::DeadBody, "DeadBody");
    EXPECT_STREQ(Common::Pager, "Pager");
    EXPECT_STREQ(AmusementPark::HountedHouseFloor, "HountedHouseFloor");
    EXPECT_STREQ(Cruise::FirsClassFloor, "FirsClassFloor");
    EXPECT_STREQ(Rocketry::Scisors, "Scisors");
}
