/*
 * Checks the names under which preferences are stored, first the shared ones and then those of
 * each mission. A mission's key class is known only as a type, so a template reads its constants
 * into a plain record, and the test compares the records with a table of expected rows by
 * position. Both tables therefore have to list the missions in the same order. The remaining
 * values, which are not part of that table, are pinned one by one.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysAirport.h"
#include "Scripts/Constants/Prefs/PrefsKeysAmusementPark.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Prefs/PrefsKeysDiner.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Constants/Prefs/PrefsKeysRocketry.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeysSwamp.h"
#include "tests/Scripts/Constants/ConstantNamesTestSupport.h"

using ConstantsTest::AllDistinct;

TEST(PrefsKeys, SharedKeysAreDistinctWithTheirFourOwnValues) {
    EXPECT_EQ(PrefsKeys::All.size(), 89u);
    EXPECT_TRUE(AllDistinct(PrefsKeys::All));
    EXPECT_STREQ(PrefsKeys::HintDepth, "hint_depth");
    EXPECT_STREQ(PrefsKeys::PickedItem, "picked_item_");
    EXPECT_STREQ(PrefsKeys::MissionUnlocked, "_unlocked");
    EXPECT_STREQ(PrefsKeys::MissionBought, "_bought");
    // PickedItem is a prefix and is completed by an item's name behind it; MissionUnlocked is a
    // suffix and takes the mission's name in front. The underscore belongs to the constant in both
    // cases, so callers add none.
    EXPECT_EQ(PrefsKeys::PickedItem + std::string("Mop"), "picked_item_Mop");
    EXPECT_EQ(Missions::Bank + std::string(PrefsKeys::MissionUnlocked), "Bank_unlocked");
    EXPECT_STREQ(PrefsKeys::VolumeSfx, "VolumeSfx");
}

namespace {

// What a mission's key class declares, read through its type.
struct MissionKeys {
    const char* mission;
    double total;
    // Kept apart because the conversion to double hides the declared type: Cemetery's total is the
    // int 17, while Diner's 15.0 is not an int.
    bool totalIsInt;
    double extras;
    size_t declared;  // text keys and numeric constants together
    std::span<const char* const> texts;

    // The caller counts numericConstants by hand, since All lists the text keys only. The two
    // totals read here are among them, so 2 is the least a class can have. Mansion passes 8 and
    // expects 33 in all, which leaves 25 text keys.
    template <typename Keys>
    static MissionKeys Of(const char* mission, size_t numericConstants) {
        using Total = std::remove_cv_t<decltype(Keys::TotalPrefs)>;
        // The constants are declared const, so the qualifier is stripped before the types are
        // compared. Extras of another type stop the build instead of failing a test.
        static_assert(std::is_same_v<std::remove_cv_t<decltype(Keys::TotalPrefsExtras)>, float>);
        return {mission, static_cast<double>(Keys::TotalPrefs), std::is_same_v<Total, int>,
                static_cast<double>(Keys::TotalPrefsExtras), Keys::All.size() + numericConstants, Keys::All};
    }
};

struct Expected {
    const char* mission;
    double total;
    bool totalIsInt;
    double extras;
    size_t declared;
};

}  // namespace

TEST(MissionKeys, TotalsTheirTypesAndCountsPerMission) {
    const MissionKeys actual[] = {
        MissionKeys::Of<PrefsKeysOileStation>(Missions::OilStation, 2),
        MissionKeys::Of<PrefsKeysSwamp>(Missions::Swamp, 2),
        MissionKeys::Of<PrefsKeysDiner>(Missions::Diner, 2),
        MissionKeys::Of<PrefsKeysCemetery>(Missions::Cemetery, 2),
        MissionKeys::Of<PrefsKeysAirport>(Missions::Airport, 2),
        MissionKeys::Of<PrefsKeysMine>(Missions::Mine, 2),
        MissionKeys::Of<PrefsKeysNationalPark>(Missions::NationalPark, 2),
        MissionKeys::Of<PrefsKeysMansion>(Missions::Mansion, 8),
        MissionKeys::Of<PrefsKeysSkyTower>(Missions::SkyTower, 2),
        MissionKeys::Of<PrefsKeysAmusementPark>(Missions::AmusementPark, 2),
        MissionKeys::Of<PrefsKeysRocketry>(Missions::Rocketry, 3),
        MissionKeys::Of<PrefsKeysBank>(Missions::Bank, 2),
        MissionKeys::Of<PrefsKeysCruise>(Missions::Cruise, 2),
    };
    const Expected expected[] = {
        {"OilStation", 8.0, false, 0.5, 10},     {"Swamp", 11.0, false, 2.0, 9},
        {"Diner", 15.0, false, 2.0, 18},         {"Cemetery", 17, true, 4.5, 19},
        {"Airport", 16.0, false, 2.0, 29},       {"Mine", 31.0, false, 5.0, 29},
        {"NationalPark", 33, true, 5.5, 35},     {"Mansion", 36.0, false, 7.0, 33},
        {"SkyTower", 33.0, false, 3.5, 40},      {"AmusementPark", 37.0, false, 6.5, 42},
        {"Rocketry", 37.0, false, 9.5, 44},      {"Bank", 38.0, false, 9.5, 34},
        {"Cruise", 41.0, false, 7.5, 54},
    };
    // Has to end the test on a mismatch: the loop runs to the size of actual and would otherwise
    // read past the end of expected.
    ASSERT_EQ(std::size(actual), std::size(expected));
    for (size_t i = 0; i < std::size(actual); ++i) {
        const MissionKeys& a = actual[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.mission);
        // Shows a row that is out of place; without it, one mission's numbers would be compared
        // with another's and the message would mislead.
        EXPECT_STREQ(a.mission, e.mission);
        EXPECT_EQ(a.total, e.total);
        EXPECT_EQ(a.totalIsInt, e.totalIsInt);
        // Exact comparison is fine here, because halves such as 9.5 have an exact form in both
        // float and double.
        EXPECT_EQ(a.extras, e.extras);
        EXPECT_EQ(a.declared, e.declared);
        EXPECT_TRUE(AllDistinct(a.texts));
    }
}

TEST(MissionKeys, ConstantsThatAreNotKeyNames) {
    EXPECT_EQ(PrefsKeysMansion::DefaultStartHour, 9);
    EXPECT_EQ(PrefsKeysMansion::DefaultStartMinutes, 4);
    EXPECT_EQ(PrefsKeysMansion::VentilationStairs, 1);
    EXPECT_EQ(PrefsKeysMansion::VentilationRoom, 4);
    EXPECT_EQ(PrefsKeysRocketry::MaxLights, 7);
    // This room is held as text, not as a number, hence the string comparison.
    EXPECT_STREQ(PrefsKeysCruise::DeadBodyRoom, "42");
    EXPECT_STREQ(PrefsKeysOileStation::TutorialStep, "TutorialStep");
    EXPECT_STREQ(PrefsKeysMine::PolaroidBossKilled, "PolaroidBossKilled");
}
