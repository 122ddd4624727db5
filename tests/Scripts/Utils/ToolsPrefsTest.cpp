/*
 * Checks how Tools reads and writes preferences on top of Zeph::Prefs, with one dictionary for
 * global values and one for each mission. Calls without a mission name use the current mission,
 * which is itself a global value, so changing it redirects the calls that follow. The tests also
 * cover when writes reach the disk, how typed reads convert, and what the various deletes leave
 * behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Engine/PlayerPrefs.h"
#include "Engine/SettingsStorage.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Zeph::Prefs;

class ToolsPrefsTest : public ZephTest::StoreFixture {};

TEST_F(ToolsPrefsTest, TheCurrentMissionDecidesWhichDictionaryIsUsed) {
    // Nothing is stored yet, so this is the default mission. The read through Prefs then shows
    // that the value landed under that name.
    EXPECT_EQ(Tools::GetCurrentMission(), "OilStation");
    Tools::SetPrefBool("DoorOpen", true);
    EXPECT_EQ(Prefs::Get("OilStation", "DoorOpen"), Zeph::Value(true));

    Tools::SetPrefGlobalString("CurrentMission", "Swamp");
    EXPECT_EQ(Tools::GetCurrentMission(), "Swamp");
    EXPECT_FALSE(Tools::GetPrefBool("DoorOpen"));
    // The same key holds a bool in one mission and an int in the other, so a mix-up of the two
    // dictionaries would show.
    Tools::SetPrefInt("DoorOpen", 3);
    EXPECT_EQ(Tools::GetPrefInt("DoorOpen", 0), 3);
    EXPECT_TRUE(Tools::GetPrefBool("OilStation", "DoorOpen", false)) << "the other mission is untouched";

    Tools::DeletePrefsGlobalKey("CurrentMission");
    // Without a default a missing text is nullopt, while GetCurrentMission turns the same absence
    // into its default.
    EXPECT_EQ(Tools::GetPrefGlobalString("CurrentMission"), std::nullopt);
    EXPECT_EQ(Tools::GetCurrentMission(), "OilStation");
}

TEST_F(ToolsPrefsTest, EveryWriteIsOnDiskAtOnceExceptTheWipe) {
    struct Case {
        const char* name;
        std::function<void()> write;
        std::function<bool()> present;
    };
    // The default passed in each typed read differs from the value written, so a write that was
    // lost cannot pass as present. For the deletes it is the other way round: 1 was stored, and
    // reading the default 5 shows it is gone. Code is written to the Swamp mission, so it must not
    // appear in the current one.
    const Case cases[] = {
        {"global bool", [] { Tools::SetPrefGlobalBool("Music", true); }, [] { return Tools::GetPrefGlobalBool("Music", false); }},
        {"global int", [] { Tools::SetPrefGlobalInt("Coins", 4); }, [] { return Tools::GetPrefGlobalInt("Coins", 0) == 4; }},
        {"global float", [] { Tools::SetPrefGlobalFloat("Volume", 0.25f); },
         [] { return Tools::GetPrefGlobalFloat("Volume", 1) == 0.25f; }},
        {"global text", [] { Tools::SetPrefGlobalString("Lang", "fr"); },
         [] { return Tools::GetPrefGlobalString("Lang", "") == "fr"; }},
        {"mission float", [] { Tools::SetPrefFloat("Level", 0.5f); }, [] { return Tools::GetPrefFloat("Level", 0) == 0.5f; }},
        {"mission text", [] { Tools::SetPrefString("Room", "Dock"); }, [] { return Tools::GetPrefString("Room") == "Dock"; }},
        {"mission list", [] { Tools::SetPrefStringArray("items", {"Mop", "Rod"}); },
         [] { return Tools::GetPrefStringArray("items") == std::vector<std::string>{"Mop", "Rod"}; }},
        {"named ints", [] { Tools::SetPrefIntArray("Swamp", "Code", {4, 2}); },
         [] { return Tools::GetPrefIntArray("Code").empty() && Prefs::Get<std::vector<int>>("Swamp", "Code", {}) == std::vector<int>{4, 2}; }},
        {"named text", [] { Tools::SetPrefString("Bank", "Code", "1234"); },
         [] { return Tools::GetPrefStringByMission("Bank", "Code") == "1234"; }},
        {"delete", [] { Tools::SetPrefInt("Gone", 1); Tools::DeletePrefsKey("Gone"); },
         [] { return Tools::GetPrefInt("Gone", 5) == 5; }},
        {"delete global", [] { Tools::SetPrefGlobalInt("Gone", 1); Tools::DeletePrefsGlobalKey("Gone"); },
         [] { return Tools::GetPrefGlobalInt("Gone", 5) == 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        // Checked before the value is read back, so the write alone must have flushed.
        EXPECT_FALSE(world().settings().HasPendingWrites());
        EXPECT_TRUE(c.present());
    }
    // After a wipe the old entries may still be on disk until something flushes the settings.
    Tools::DeleteAll();
    EXPECT_TRUE(world().settings().HasPendingWrites()) << "the wipe is not flushed";
}

TEST_F(ToolsPrefsTest, TypedReadsOfMissionEntriesConvert) {
    EXPECT_EQ(Tools::GetPrefInt("Absent", 7), 7);
    Tools::SetPrefFloat("Up", 2.5f);
    Tools::SetPrefFloat("Down", -2.5f);
    // 2.5 gives 2 and -2.5 gives -2, so a negative value is not rounded down to -3.
    EXPECT_EQ(Tools::GetPrefInt("Up", 0), 2);
    EXPECT_EQ(Tools::GetPrefInt("Down", 0), -2);
    Tools::SetPrefInt("Whole", 3);
    EXPECT_EQ(Tools::GetPrefFloat("Whole", 0), 3.0f);
    EXPECT_EQ(Tools::GetPrefString("Whole", ""), "3");
    EXPECT_EQ(Tools::GetPrefString("Absent"), std::nullopt);
    EXPECT_EQ(Tools::GetPrefIntArray("Absent", {1}), std::vector<int>{1});

    auto items = Tools::GetPrefStringArray("items");
    EXPECT_TRUE(items.empty());
    // Changes the local list only; to keep the new item the caller would have to write the list
    // back.
    items.push_back("Mop");
    EXPECT_TRUE(Tools::GetPrefStringArray("items").empty()) << "a read list is a copy";
}

TEST_F(ToolsPrefsTest, MissionWideDeletesAndListings) {
    // These three name their mission, because the current one is still the default. After the
    // switch below, Level lands in the same dictionary without naming it.
    Tools::SetPrefBool("Swamp", "Lit", true);
    Tools::SetPrefString("Swamp", "Room", "Cabin");
    Tools::SetPrefInt("Swamp", "Tries", 2);
    Tools::SetPrefGlobalString("CurrentMission", "Swamp");
    Tools::SetPrefFloat("Level", 0.5f);
    Tools::AddProgressPref("NoHint", 1);
    // Five values were written for Swamp but four are counted: progress is kept apart from the
    // mission's entries. The listing keeps the order of writing.
    EXPECT_EQ(Tools::GetPrefsMissionCount("Swamp"), 4);
    EXPECT_EQ(Tools::GetPrefsMission("Swamp"),
              (std::vector<std::string>{"[Lit, true]", "[Room, Cabin]", "[Tries, 2]", "[Level, 0.5]"}));

    Tools::DeleteAllPrefs("Swamp");
    // Without an argument the count is for the current mission, here still Swamp.
    EXPECT_EQ(Tools::GetPrefsMissionCount(), 0);
    EXPECT_EQ(Tools::GetMissionPercentage("Swamp"), 9) << "progress stays";
    // Unlike DeleteAllPrefs, this one removes the progress as well.
    Tools::DeleteAllMissionPrefs("Swamp");
    EXPECT_EQ(Tools::GetMissionPercentage("Swamp"), 0);

    Tools::DeleteAll();
    EXPECT_EQ(Tools::GetPrefsMissionCount("Diner"), 0);
    EXPECT_TRUE(Tools::GetPrefsMission("Diner").empty());
    // The wipe left no keys, and the two reads of an unknown mission must not have added an empty
    // dictionary for it.
    EXPECT_TRUE(Engine::PlayerPrefs::Keys().empty()) << "reading creates nothing";
    EXPECT_FALSE(Tools::ShowingFinishMission());
}

}  // namespace
