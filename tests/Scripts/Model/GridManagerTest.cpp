/*
 * These tests drive a GridManager and read the result back from two places: the slots, which are
 * children of the grid's object, and the item list that ItemsManager stores. The fixture makes a
 * grid of four empty slots, and a test then adds or removes items by name and compares both sides.
 * Destroyed slots stay among the children until the next Step, so the helper that reads the shown
 * names leaves them out. After a world restart the store key is set again before the list is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Text.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Engine::GameObject;
using Names = std::vector<std::string>;

class GridManagerTest : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The prefab has to be in place before MakeGrid runs, because the grid builds its slots
        // from it.
        CopyRepoAsset("Prefabs/GridItem");
        grid = MakeGrid(4);
    }

    // A grid with `slots` empty slots, as the inventory panel's template brings them.
    GridManager* MakeGrid(int slots) {
        auto* made = GameObject::Create("Grid")->AddComponent<GridManager>();
        for (int i = 0; i < slots; ++i) made->CreateItem();
        return made;
    }

    // The live slots' items in index order, "" for an empty slot, after checking their indices ascend.
    Names Shown() {
        std::vector<GridItem*> slots;
        for (GridItem* slot : SlotsOf(grid))
            if (!slot->destroyed) slots.push_back(slot);
        Names names;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (i > 0) {
                // Only the order is checked, so gaps between indices are accepted; a slot
                // destroyed in the middle may leave one.
                EXPECT_LT(slots[i - 1]->index, slots[i]->index) << "index order is child order";
            }
            names.push_back(slots[i]->itemName);
        }
        return names;
    }

    static std::vector<GridItem*> SlotsOf(GridManager* owner) {
        std::vector<GridItem*> slots;
        for (size_t i = 0; i < owner->gameObject()->childCount(); ++i)
            slots.push_back(owner->gameObject()->GetChild(i)->GetComponent<GridItem>());
        return slots;
    }

    void Add(const Names& names) {
        for (const auto& name : names) grid->AddItem(name);
    }

    GridManager* grid = nullptr;
};

TEST_F(GridManagerTest, RemovalsKeepPickUpOrderAndTheSlotCount) {
    struct Case {
        const char* name;
        Names added;
        Names removed;
        Names addedAfter;
        Names shown;
    };
    // In "middle slot", A, B, C and one empty slot lose B, which leaves A, C and two empty slots,
    // and D then takes the first of these. The total stays at four because a removal gives back an
    // empty slot at the end.
    const Case cases[] = {
        {"first slot", {"A", "B", "C"}, {"A"}, {"D"}, {"B", "C", "D", ""}},
        {"middle slot", {"A", "B", "C"}, {"B"}, {"D"}, {"A", "C", "D", ""}},
        {"two, then refill", {"A", "B", "C", "D"}, {"D", "A"}, {"E", "F"}, {"B", "C", "E", "F"}},
        {"not held", {"A"}, {"Z"}, {}, {"A", "", "", ""}},
        {"same id twice in a frame", {"A", "B"}, {"A", "A"}, {}, {"B", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Destroy(grid->gameObject());
        // The cases share one world and one store, so names left from the case before would turn
        // up in the final comparison with GetItems.
        ItemsManager::DeleteItems();
        Step();
        grid = MakeGrid(4);
        Add(c.added);
        for (const auto& name : c.removed) grid->RemoveItem(name);
        Add(c.addedAfter);
        // Checked twice: first while the removed slots are still children marked as destroyed,
        // then after the Step that takes them away.
        EXPECT_EQ(Shown(), c.shown) << "before the destroyed slots go";
        Step();
        EXPECT_EQ(Shown(), c.shown);
        Names held;
        for (const auto& name : c.shown)
            if (!name.empty()) held.push_back(name);
        EXPECT_EQ(ItemsManager::GetItems(), held);
    }
}

TEST_F(GridManagerTest, AFullGridGrowsByFiveSlots) {
    Add({"A", "B", "C", "D"});
    EXPECT_EQ(Shown(), (Names{"A", "B", "C", "D"}));
    // The fifth item finds no empty slot, so five are added at once: 4 + 5 = 9 slots, of which E
    // fills one and four stay empty.
    grid->AddItem("E");
    EXPECT_EQ(Shown(), (Names{"A", "B", "C", "D", "E", "", "", "", ""}));
    Add({"F", "G", "H", "I", "J"});
    EXPECT_EQ(Shown().size(), 14u) << "a second row";
    EXPECT_EQ(Shown()[9], "J");
    std::vector<int> indices;
    for (GridItem* slot : SlotsOf(grid)) indices.push_back(slot->index);
    // Nothing was removed here, so the indices must run without a gap across both growths.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(GridManagerTest, AnItemAlreadyHeldGetsNoSecondSlot) {
    Add({"Rope", "Rope"});
    EXPECT_EQ(Shown(), (Names{"Rope", "", "", ""}));
    EXPECT_EQ(ItemsManager::GetItems(), Names{"Rope"});
    // One removal must be enough even though the item was added twice.
    grid->RemoveItem("Rope");
    EXPECT_EQ(grid->GetGridItem("Rope"), nullptr) << "no slot is left showing an item the list lost";
    EXPECT_EQ(ItemsManager::GetItems(), Names{});
}

TEST_F(GridManagerTest, AFilledSlotShowsItsItem) {
    grid->AddItem("Rope");
    auto* slot = grid->GetGridItem("Rope")->GetComponent<GridItem>();
    EXPECT_FALSE(slot->empty);
    EXPECT_FALSE(slot->clickDisabled);
    ASSERT_TRUE(slot->imageEmpty);
    EXPECT_FALSE(slot->imageEmpty->enabled());
    ASSERT_TRUE(slot->container);
    EXPECT_EQ(slot->container->Find("Item")->GetComponent<Engine::Image>()->color.a, 1.0f)
        << "opaque whatever the template gives";
    // The slot shows the string looked up for the item's id, not the id itself.
    EXPECT_EQ(slot->container->Find("Text")->GetComponent<Engine::Text>()->text, Tools::GetString("Rope"));
    auto* empty = grid->GetEmptyGridItem()->GetComponent<GridItem>();
    EXPECT_TRUE(empty->clickDisabled);
    EXPECT_TRUE(empty->imageEmpty->enabled());
}

TEST_F(GridManagerTest, ANewGridShowsTheStoredListAfterARestart) {
    Add({"Rope", "Key", "Map"});
    grid->RemoveItem("Rope");
    RestartWorld();
    ASSERT_TRUE(Zeph::Prefs::SetStoreKey(kStoreKey));
    grid = MakeGrid(4);
    // The names are already in the stored list, so adding them has to fill slots without storing
    // them a second time.
    for (const auto& name : ItemsManager::GetItems()) grid->AddItem(name);
    EXPECT_EQ(Shown(), (Names{"Key", "Map", "", ""}));
    EXPECT_EQ(ItemsManager::GetItems(), (Names{"Key", "Map"}));
}

TEST_F(GridManagerTest, SelectionAndCombinationKey) {
    Add({"Rope", "Bamboo"});
    auto* rope = grid->GetGridItem("Rope")->GetComponent<GridItem>();
    auto* bamboo = grid->GetGridItem("Bamboo")->GetComponent<GridItem>();
    // The key follows the argument order, so the same pair gives two different keys.
    EXPECT_EQ(GridManager::GetCombination(rope, bamboo), "Rope_Bamboo");
    EXPECT_EQ(GridManager::GetCombination(bamboo, rope), "Bamboo_Rope");
    EXPECT_EQ(grid->GetSelectedItem(), nullptr);
    // Setting the flag on the slot is enough: the grid finds its selection by the slots' own
    // flags.
    bamboo->selected = true;
    EXPECT_EQ(grid->GetSelectedItem(), bamboo);
    grid->ClearAllSelected();
    EXPECT_EQ(grid->GetSelectedItem(), nullptr);
}

TEST_F(GridManagerTest, WithoutASlotTemplateTheItemIsKeptAndTheErrorLogged) {
    // The fixture has already made a grid from this prefab, so the world is restarted after the
    // file is gone.
    std::filesystem::remove(assetsRoot() + "/Prefabs/GridItem.json");
    RestartWorld();
    ASSERT_TRUE(Zeph::Prefs::SetStoreKey(kStoreKey));
    GridManager* bare = GameObject::Create("Bare")->AddComponent<GridManager>();
    bare->AddItem("Rope");  // must not loop looking for a slot it cannot make
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "Prefabs/GridItem"));
    EXPECT_EQ(bare->GetGridItem("Rope"), nullptr);
    EXPECT_EQ(ItemsManager::GetItems(), Names{"Rope"});
}

}  // namespace
