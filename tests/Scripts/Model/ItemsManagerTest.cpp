/*
 * These tests save, delete and query items through ItemsManager's static calls and compare the
 * list it keeps in the preference store. Calls that name no mission work on the list of the
 * mission in the CurrentMission preference, and others take the mission as their first argument.
 * Restarting the world between a write and a read shows that the list comes back from disk rather
 * than from memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Items = std::vector<std::string>;

class ItemsManagerTest : public ZephTest::StoreFixture {
protected:
    void Restart() {
        RestartWorld();
        // The key has to be set again after every restart, before the list is read.
        ASSERT_TRUE(Zeph::Prefs::SetStoreKey(kStoreKey));
    }
};

TEST_F(ItemsManagerTest, KeepsPickUpOrderAndRefusesDuplicatesAcrossRestarts) {
    EXPECT_EQ(ItemsManager::GetItems(), Items{}) << "an absent list reads as empty";
    ItemsManager::SaveItem("Rope");
    ItemsManager::SaveItem("Bamboo");
    // The second Rope is dropped and the first keeps its place, so the order stays Rope, Bamboo,
    // Key.
    ItemsManager::SaveItem("Rope");
    ItemsManager::SaveItem("Key");
    EXPECT_EQ(ItemsManager::GetItems(), (Items{"Rope", "Bamboo", "Key"}));
    EXPECT_EQ(ItemsManager::CountItem("Rope"), 1);

    Restart();
    EXPECT_EQ(ItemsManager::GetItems(), (Items{"Rope", "Bamboo", "Key"})) << "every write is on disk at once";
    EXPECT_EQ(Tools::GetPrefStringArray("items"), (Items{"Rope", "Bamboo", "Key"})) << "the mission's \"items\"";
    // The items were saved without naming a mission, so finding one here shows that OilStation is
    // the current mission in this fixture.
    EXPECT_TRUE(ItemsManager::ContainsItem("OilStation", "Bamboo"));
    EXPECT_FALSE(ItemsManager::ContainsItem("rope")) << "case-sensitive";

    ItemsManager::DeleteItem("Bamboo");
    ItemsManager::DeleteItem("Map");  // absent: the list is stored unchanged
    Restart();
    EXPECT_EQ(ItemsManager::GetItems(), (Items{"Rope", "Key"}));

    ItemsManager::DeleteItems();
    Restart();
    EXPECT_EQ(ItemsManager::GetItems(), Items{});
}

TEST_F(ItemsManagerTest, EachMissionHasItsOwnList) {
    ItemsManager::SaveItem("Rope");
    // Changing this preference is enough to switch lists; the next call already reads the new
    // mission's.
    Tools::SetPrefGlobalString("CurrentMission", "Airport");
    EXPECT_EQ(ItemsManager::GetItems(), Items{});
    ItemsManager::SaveItem("Ticket");
    EXPECT_EQ(ItemsManager::GetItems("OilStation"), Items{"Rope"});
    EXPECT_EQ(ItemsManager::GetItems("Airport"), Items{"Ticket"});
    EXPECT_EQ(ItemsManager::GetItems("Bank"), Items{}) << "a mission that never stored a list";
    EXPECT_FALSE(ItemsManager::ContainsItem("Bank", "Ticket"));
}

TEST_F(ItemsManagerTest, SuitcaseQueries) {
    struct Case {
        Items held;
        bool anyBaggage;
        int containingBaggage;
    };
    // The two queries differ: one asks for known suitcase ids, the other counts ids that contain
    // the text. The third case holds two ids with "Baggage" in them, and Ticket adds nothing, so
    // the count is 2.
    const Case cases[] = {
        {{}, false, 0},
        {{"GreenBaggageBody"}, true, 1},
        {{"RedBaggageNoStickers", "Ticket", "BlueBaggage"}, true, 2},
        {{"Ticket", "Baggage"}, false, 1},  // contains the text, but is no suitcase id
    };
    for (const Case& c : cases) {
        // All cases use the same stored list, so each starts by emptying it.
        ItemsManager::DeleteItems();
        for (const auto& item : c.held) ItemsManager::SaveItem(item);
        SCOPED_TRACE(::testing::PrintToString(c.held));
        EXPECT_EQ(ItemsManager::ContainsAnyBaggage(), c.anyBaggage);
        EXPECT_EQ(ItemsManager::CountItemConaining("Baggage"), c.containingBaggage);
    }
}

TEST_F(ItemsManagerTest, LogItemsEndsEveryEntryWithAComma) {
    ItemsManager::SaveItem("Rope");
    ItemsManager::SaveItem("Key");
    ItemsManager::LogItems();
    ASSERT_FALSE(logged().empty());
    EXPECT_EQ(logged().back().text, "Rope,Key,");
}

}  // namespace
