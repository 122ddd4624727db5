/*
 * Checks what an inventory slot does when it is clicked, hovered or dragged, and what the windows
 * it opens show and change. Tables of cases cover the two click modes: in USE mode a click splits,
 * unloads, refuses or selects, and in VIEW mode it describes the item. The other tests follow
 * longer sequences, such as select then combine, or hint offer then coin or advertisement. They
 * share one pattern: preferences and held items are set first, the slot is acted on, frames are
 * stepped, and then the grid, HUD, shout and saved flags are read. Waiting matters between
 * actions, because a sliding briefcase swallows clicks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Canvas.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/PointerInput.h"
#include "Engine/SceneManager.h"
#include "Engine/Button.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Help/Pager.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/UI/TemplateInstance.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Scripts/Model/GridItemFixture.h"

namespace {

using Engine::GameObject;
using Names = std::vector<std::string>;

class GridItemTest : public ItemTest::GridItemFixture {
protected:
    void EnterScene(const std::string& scene) {
        // An empty name keeps the room that the fixture entered, so table rows that don't depend
        // on a place can leave the scene blank.
        if (scene.empty()) return;
        WriteScene(scene, R"({"scene": ")" + scene + R"(", "objects": []})");
        Engine::SceneManager::LoadScene(scene);
        Step(2);
    }
    bool Holds(const std::string& item) { return ItemsManager::ContainsItem(item); }
    // Reads x alone. The scale belongs to the slot's container, not to the slot object itself, and
    // is 1.1 when highlighted and 1.0 at rest.
    float Scale(GridItem* slot) { return slot->container->transform().localScale.x; }
};

// USE mode: what a click does with each item that has a use of its own.
struct UseCase {
    const char* name;
    const char* mission;
    const char* scene;  // empty: the test room
    Names flags;        // the mission's bools set beforehand
    const char* item;
    // Its length matters as well as its names: two entries mean the clicked item is gone
    // afterwards, fewer mean it stays.
    Names added;
    bool credited;  // the added items record their pick-up
    Names cleared;  // flags cleared by the click
    Names kept;     // flags the click leaves set
    // The key of the expected shout, or an empty string when the click must leave no shout on
    // screen.
    const char* shout;
    // True when the item has no use of its own under the row's conditions, so the click falls back
    // to selecting it for a combination.
    bool selects;
};

class GridItemUseTest : public GridItemTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(GridItemUseTest, AClickInUseModeFollowsTheItemsUse) {
    const UseCase& c = GetParam();
    // The mission is set before the scene and the click because the same item can behave
    // differently by mission: RoomServiceBody unloads in a Cruise cabin but is merely selected in
    // OilStation.
    Tools::SetPrefGlobalString("CurrentMission", c.mission);
    EnterScene(c.scene);
    for (const std::string& flag : c.flags) Tools::SetPrefBool(flag, true);
    GridItem* slot = Held(c.item);
    ASSERT_NE(slot, nullptr);
    Click(slot);
    Step();
    for (const std::string& item : c.added) {
        // Both answers are compared with the row, so an item that appears without credit fails a
        // row that expects credit, and the other way round. Paddle records its Rake and Plate,
        // while a body taken out of the canoe records nothing.
        EXPECT_TRUE(Holds(item)) << item;
        EXPECT_EQ(Tools::ContainsProgressPref("picked_item_" + item), c.credited) << item;
    }
    // Paddle gives Rake and Plate, so two are added and Paddle must be gone. CanoeWheel with a
    // body gives one DeadBody and must still be held. A new row that adds two items and keeps the
    // original would not fit this rule.
    const bool consumed = c.added.size() == 2;  // a split; an unload keeps the item
    EXPECT_EQ(Holds(c.item), !consumed);
    for (const std::string& flag : c.cleared) EXPECT_FALSE(Tools::GetPrefBool(flag)) << flag;
    // Guards against clearing too much. With BodyBackpackRocksInCanoe and BodyInCanoe both set,
    // one click takes out the heavier load and clears only the first flag, so BodyInCanoe has to
    // survive.
    for (const std::string& flag : c.kept) EXPECT_TRUE(Tools::GetPrefBool(flag)) << flag;
    EXPECT_EQ(ShoutText(), c.shout);
    EXPECT_EQ(Grid()->selectedItem.Get() != nullptr, c.selects);
}

// The canoe rows fix a priority: rocks with backpack, then backpack, then the plain body, and only
// an empty canoe can be split, and that only in NationalParkCamp. The refusing rows expect a
// shout, no added items, no selection and their flags untouched.
INSTANTIATE_TEST_SUITE_P(
    Items, GridItemUseTest,
    ::testing::Values(
        UseCase{"PaddleBeforeTheWinIsSelected", "NationalPark", "", {}, "Paddle", {}, false, {}, {}, "", true},
        UseCase{"PaddleAfterTheWinSplits", "NationalPark", "", {"Success", "RakeUsed"}, "Paddle", {"Rake", "Plate"}, true,
                {"RakeUsed"}, {}, "", false},
        UseCase{"CanoeUnloadsTheHeaviestBodyFirst", "NationalPark", "", {"BodyBackpackRocksInCanoe", "BodyInCanoe"},
                "CanoeWheel", {"DeadBodyBackpackRocks"}, false, {"BodyBackpackRocksInCanoe"}, {"BodyInCanoe"}, "", false},
        UseCase{"CanoeUnloadsTheBackpackBody", "NationalPark", "", {"BodyBackpackInCanoe", "BodyInCanoe"}, "CanoeWheel",
                {"DeadBodyBackpack"}, false, {"BodyBackpackInCanoe"}, {"BodyInCanoe"}, "", false},
        UseCase{"CanoeUnloadsThePlainBody", "NationalPark", "", {"BodyInCanoe"}, "CanoeWheel", {"DeadBody"}, false,
                {"BodyInCanoe"}, {}, "", false},
        UseCase{"EmptyCanoeSplitsAtTheCamp", "NationalPark", "NationalParkCamp", {}, "CanoeWheel", {"Canoe", "CartWheel"},
                false, {}, {}, "", false},
        UseCase{"EmptyCanoeElsewhereRefuses", "NationalPark", "", {}, "CanoeWheel", {}, false, {}, {},
                "should.disarm.trailer.on.camp", false},
        UseCase{"ServiceCartUnloadsInACabin", "Cruise", "CruiseFirstClassRoom", {"BodyInServiceCart"}, "RoomServiceBody",
                {"RoomService", "DeadBody"}, false, {"BodyInServiceCart"}, {}, "", false},
        UseCase{"ServiceCartElsewhereRefuses", "Cruise", "", {"BodyInServiceCart"}, "RoomServiceBody", {}, false, {},
                {"BodyInServiceCart"}, "get.body.out.of.cart.forbidden", false},
        UseCase{"ServiceCartOutsideTheCruiseIsSelected", "OilStation", "", {}, "RoomServiceBody", {}, false, {}, {}, "", true},
        UseCase{"TrashcanInSightOfPeopleRefuses", "Cemetery", "CemeteryZoneB", {"DeadBodyInTrashcan"}, "DeadBodyTrashcan",
                {}, false, {}, {"DeadBodyInTrashcan"}, "people.right.there", false},
        UseCase{"TrashcanUnloads", "Cemetery", "", {"DeadBodyInTrashcan"}, "DeadBodyTrashcan", {"DeadBody", "GarbageBin"},
                false, {"DeadBodyInTrashcan"}, {}, "", false},
        UseCase{"PapersOutsideTheBankAreSelected", "OilStation", "", {}, "ShreddedPapers", {}, false, {}, {}, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridItemTest, ASplitWithAFullBriefcaseRefusesAndLosesNothing) {
    Tools::SetPrefGlobalString("CurrentMission", "NationalPark");
    Tools::SetPrefBool(PrefsKeys::Success, true);
    // Fills MAX - 1 places, and Paddle takes the last one. The split would remove one item and add
    // two, ending at MAX + 1, so it has to be refused before Paddle is taken away.
    for (int i = 0; i < ItemsManager::MAX - 1; ++i) Held("Filler" + std::to_string(i));
    GridItem* paddle = Held("Paddle");
    Click(paddle);
    Step();
    EXPECT_TRUE(Holds("Paddle"));
    EXPECT_FALSE(Holds("Rake"));
    EXPECT_EQ(ShoutText(), "briefcase.full");
}

TEST_F(GridItemTest, ThePagerAsksForTheMissionHintInUseModeAndIsDescribedInViewMode) {
    GridItem* pager = Held("Pager");
    OpenBriefcase();
    Click(pager);
    EXPECT_TRUE(Hud()->movingInventory) << "the briefcase closes";
    EXPECT_FALSE(Grid()->selectedItem);
    // The first click closes the briefcase, so the slide has to end before it is opened again and
    // the same slot is clicked in the other mode.
    Settle();
    OpenBriefcase();
    Hud()->ViewItem();
    Click(pager);
    ASSERT_NE(ItemWindow(), nullptr);
    EXPECT_EQ(ItemWindow()->body->text, "\"My pager.\"");
}

TEST_F(GridItemTest, TheItemWindowsTitleIsInTheCapitalsOfTheLanguage) {
    Tools::SetPrefGlobalString("CurrentLanguage", "tr");
    ItemsModal* window = InstantiateTemplate<ItemsModal>("Prefabs/Common/ItemModal");
    ASSERT_NE(window, nullptr);
    window->Show("IronRod", "demir çubuk", "body", [] {});
    EXPECT_EQ(window->title->text, "DEMİR ÇUBUK");
    EXPECT_EQ(window->titleShadow->text, "DEMİR ÇUBUK");
}

// Selecting, deselecting and combining by clicks.

TEST_F(GridItemTest, SelectingThenClickingAnotherItemCombinesAndAFailureDeselects) {
    GridItem* rod = Held("IronRod");
    GridItem* block = Held("ConcreteBlock");
    // The result is dropped on purpose: this takes out the cues left by the setup, so the
    // BriefcaseClose looked for below comes from the click.
    Cues();
    OpenBriefcase();
    Click(rod);
    EXPECT_EQ(Grid()->selectedItem.Get(), rod);
    EXPECT_TRUE(rod->selected);
    EXPECT_FLOAT_EQ(Scale(rod), 1.1f);
    EXPECT_EQ(Hud()->MouseText(), "Use Iron rod on...");
    EXPECT_TRUE(Hud()->pickedItem->activeSelf()) << "the preview shows";
    // Selecting closed the briefcase. Without this wait the next click would be ignored by the
    // slide, and the check that the rod stays selected would pass for the wrong reason.
    Settle();
    const Names cues = Cues();
    EXPECT_NE(std::find(cues.begin(), cues.end(), "MouseOver"), cues.end());
    EXPECT_NE(std::find(cues.begin(), cues.end(), "BriefcaseClose"), cues.end());

    Click(rod);
    EXPECT_EQ(Grid()->selectedItem.Get(), rod) << "the selected item clicked again stays selected";
    EXPECT_EQ(ShoutText(), "");
    Settle();

    // Puts the block in its highlighted size by hand, as if the pointer were over it. Otherwise
    // its scale would already be 1.0 and the check below could not show that the failed
    // combination resets it.
    block->container->transform().localScale = {1.1f, 1.1f, 1.0f};
    Click(block);
    EXPECT_EQ(ShoutText(), "does.not.work");
    EXPECT_FALSE(Grid()->selectedItem);
    EXPECT_EQ(Hud()->MouseText(), "");
    EXPECT_FLOAT_EQ(Scale(block), 1.0f);
    EXPECT_TRUE(Hud()->fadingOutSelectedItem) << "the preview fades out";
}

TEST_F(GridItemTest, IgnoredClicksAndTheEmptySlot) {
    GridItem* rod = Held("IronRod");
    Click(rod, Engine::PointerButton::Secondary);
    Click(rod, Engine::PointerButton::Middle);
    EXPECT_FALSE(Grid()->selectedItem) << "right and middle clicks do nothing";

    // Starts the slide and deliberately doesn't wait, so the click lands while the briefcase is
    // still moving.
    Hud()->ShowInventory();
    Click(rod);
    EXPECT_FALSE(Grid()->selectedItem) << "nothing while the briefcase slides";
    Settle();

    GridItem* empty = Grid()->GetEmptyGridItem()->GetComponent<GridItem>();
    // An empty slot is click-disabled too, yet its click still closes the briefcase. A disabled
    // slot that holds an item, tested at the end, does nothing at all.
    ASSERT_TRUE(empty->clickDisabled);
    Cues();
    Click(empty);
    EXPECT_TRUE(Hud()->movingInventory) << "an empty slot closes the briefcase";
    Settle();
    const Names cues = Cues();
    EXPECT_NE(std::find(cues.begin(), cues.end(), "BriefcaseClose"), cues.end());

    // The slide has settled by now, so the flag is what makes the slot ignore this click.
    rod->clickDisabled = true;
    Click(rod);
    EXPECT_FALSE(Grid()->selectedItem) << "a disabled slot ignores clicks";
}

TEST_F(GridItemTest, AClickDuringAShoutClosesItAndActsInTheSameClick) {
    GridItem* rod = Held("IronRod");
    Dialog().Shout("hello");
    ASSERT_TRUE(Dialog().Shouting);
    // One click has two effects in order: the shout on screen is closed, then the slot reacts as
    // usual. The player doesn't need a second click to select.
    Click(rod);
    EXPECT_FALSE(Dialog().Shouting);
    EXPECT_EQ(Grid()->selectedItem.Get(), rod);
}

TEST_F(GridItemTest, DuringTheTutorialsDragStepAClickStillClosesTheShoutButSelectsNothing) {
    GridItem* rod = Held("IronRod");
    Hud()->circlesTutorial->Find("UI/Circle12")->SetActive(true);  // the drag step shows
    ASSERT_TRUE(Hud()->IsTutorialDragActivated());
    Dialog().Shout("hello");
    // Closing the shout comes before the test for the drag step, which is why the shout goes
    // although the selection is refused.
    Click(rod);
    EXPECT_FALSE(Dialog().Shouting) << "the shout on screen went first";
    EXPECT_FALSE(Grid()->selectedItem) << "the drag step takes drags only";
}

TEST_F(GridItemTest, CombineItemsKeepsToTheMissionsTableAndLeavesNothingSelected) {
    // Pairs come from recipe data, and the second half needs the real entry for ConcreteBlock and
    // Barrel.
    CopyRepoAsset("Data/Recipes");
    GridItem* rod = Held("IronRod");
    GridItem* block = Held("ConcreteBlock");
    GridItem* barrel = Held("Barrel");
    // CombineItems is called directly here, without the click that would have selected the rod, so
    // the selection is set by hand to show that it gets cleared.
    Grid()->selectedItem = rod;
    Grid()->CombineItems(rod, block);  // no pair of this mission
    EXPECT_EQ(ShoutText(), "does.not.work");
    EXPECT_FALSE(Grid()->selectedItem);
    EXPECT_TRUE(ItemsManager::ContainsItem("ConcreteBlock"));
    Settle();

    // The failed attempt above cleared the selection. It is set again so that the success path has
    // something to clear as well.
    Grid()->selectedItem = block;
    Grid()->CombineItems(block, barrel);
    EXPECT_TRUE(Tools::GetPrefBool("StoneInBarrel")) << "the recipe ran";
    EXPECT_FALSE(ItemsManager::ContainsItem("ConcreteBlock"));
    EXPECT_FALSE(Grid()->selectedItem);
    EXPECT_EQ(Hud()->MouseText(), "");
}

TEST_F(GridItemTest, HoveringWritesThePointerLabel) {
    GridItem* rod = Held("IronRod");
    GridItem* block = Held("ConcreteBlock");
    auto enter = [](GridItem* slot) { auto d = Pointer(); slot->OnPointerEnter(d); };
    auto exit = [](GridItem* slot) { auto d = Pointer(); slot->OnPointerExit(d); };
    enter(rod);
    EXPECT_EQ(Hud()->MouseText(), "Use Iron rod");
    EXPECT_FLOAT_EQ(Scale(rod), 1.1f);
    exit(rod);
    EXPECT_EQ(Hud()->MouseText(), "");
    EXPECT_FLOAT_EQ(Scale(rod), 1.0f);
    Hud()->selectedAction = HUD::Action::VIEW;
    enter(rod);
    EXPECT_EQ(Hud()->MouseText(), "Look at Iron rod");
    exit(rod);

    Hud()->selectedAction = HUD::Action::USE;
    // With another item selected, hovering names both items and marks the hovered one as the
    // target in overItem. Leaving goes back to the open prompt ending in dots, not to an empty
    // label, because the selection is still waiting for a partner.
    Grid()->selectedItem = rod;
    enter(block);
    EXPECT_EQ(Hud()->MouseText(), "Use Iron rod on Concrete block");
    EXPECT_EQ(Grid()->overItem.Get(), block);
    exit(block);
    EXPECT_FALSE(Grid()->overItem);
    EXPECT_EQ(Hud()->MouseText(), "Use Iron rod on...");
    // The selected item can't be its own target, so the label drops the "on" part and overItem
    // stays empty.
    enter(rod);
    EXPECT_EQ(Hud()->MouseText(), "Use Iron rod") << "the selected item itself";
    EXPECT_FALSE(Grid()->overItem);
}

// Dragging, through the event system as the player drags.

class GridItemDragTest : public GridItemTest {
protected:
    void SetUp() override {
        GridItemTest::SetUp();
        rod = Held("IronRod");
        block = Held("ConcreteBlock");
        // The slots have a tap area only once the briefcase is open, and both the drags and Centre
        // depend on that area.
        OpenBriefcase();
    }
    // Valid only while the slot has an area, since it is dereferenced unchecked.
    Engine::Vector2 Centre(GridItem* slot) { return slot->gameObject()->area->Center(); }
    GridItem* rod = nullptr;
    GridItem* block = nullptr;
};

TEST_F(GridItemDragTest, ADragOntoAnotherSlotCombinesThem) {
    ASSERT_TRUE(rod->gameObject()->area) << "the open briefcase's slots take taps";
    ASSERT_TRUE(Engine::PointerInput::Drag(*rod->gameObject(), *block->gameObject()));
    // The gesture is played out over several frames. After four the pointer is still on its way,
    // so the drag image and the drag state can be inspected; the next four bring the drop.
    Step(4);
    GameObject* clone = GameObject::FindGlobal(GridItem::kDragImageName);
    ASSERT_NE(clone, nullptr) << "the drag image follows the pointer";
    EXPECT_EQ(clone->parent(), Hud()->inventory.Get());
    EXPECT_TRUE(rod->clickDisabled);
    EXPECT_TRUE(Grid()->draggingItem);
    // Starting a drag already selects the item, so the drop can go through the same combination as
    // a click on a second slot.
    EXPECT_EQ(Grid()->selectedItem.Get(), rod);
    Step(4);
    EXPECT_EQ(ShoutText(), "does.not.work");
    EXPECT_FALSE(Grid()->selectedItem);
    EXPECT_FALSE(Grid()->draggingItem);
    // The slot is disabled for the length of the drag, and has to accept clicks again afterwards,
    // also when the combination failed.
    EXPECT_FALSE(rod->clickDisabled);
    EXPECT_EQ(GameObject::FindGlobal(GridItem::kDragImageName), nullptr);
    EXPECT_TRUE(Holds("IronRod"));
}

TEST_F(GridItemDragTest, ADropElsewhereLeavesTheItemSelectedForAClickOnAnother) {
    // The end point lies off both slots, so there is no partner to combine with. Ten frames let
    // the whole gesture finish.
    Engine::PointerInput::DragBetween(Centre(rod), {100.0f, 100.0f});
    Step(10);
    EXPECT_EQ(Grid()->selectedItem.Get(), rod);
    // Differs from selecting by click, where the picked item's preview is shown.
    EXPECT_FALSE(Hud()->pickedItem->activeSelf()) << "no preview";
    EXPECT_EQ(ShoutText(), "");
    Click(block);
    EXPECT_EQ(ShoutText(), "does.not.work");
    EXPECT_FALSE(Grid()->selectedItem);
}

TEST_F(GridItemDragTest, NoDragInViewModeNorOfASlotThatIsNoItem) {
    Hud()->ViewItem();
    Engine::PointerInput::Drag(*rod->gameObject(), *block->gameObject());
    // Looks in the middle of the gesture, when an allowed drag would show its image. The six
    // frames after that let the gesture end before the selection is checked.
    Step(4);
    EXPECT_EQ(GameObject::FindGlobal(GridItem::kDragImageName), nullptr);
    Step(6);
    EXPECT_FALSE(Grid()->selectedItem);
    EXPECT_EQ(ShoutText(), "");

    // Back to USE mode, so that notAnItem alone is what prevents the second drag.
    Hud()->UseItem();
    rod->notAnItem = true;
    Engine::PointerInput::Drag(*rod->gameObject(), *block->gameObject());
    Step(4);
    EXPECT_EQ(GameObject::FindGlobal(GridItem::kDragImageName), nullptr);
    Step(6);
    EXPECT_FALSE(Grid()->selectedItem);
}

TEST_F(GridItemDragTest, AMoveBelowTheDragThresholdIsAClick) {
    const float threshold = static_cast<float>(Engine::EventSystem::Current().pixelDragThreshold);
    Engine::Vector2 from = Centre(rod);
    // Moves one pixel less than the threshold: with a threshold of 10 the pointer would travel 9.
    // The unchanged clickDisabled below shows that no drag began, since a drag would set it.
    Engine::PointerInput::DragBetween(from, {from.x + threshold - 1.0f, from.y});
    Step(10);
    EXPECT_EQ(Grid()->selectedItem.Get(), rod) << "a click selects";
    EXPECT_TRUE(rod->selected);
    EXPECT_FALSE(rod->clickDisabled);
}

// VIEW mode: what the item window says.

struct ViewCase {
    const char* name;
    const char* mission;
    const char* item;
    Names flags;
    // Integer preferences to set first, as key and value, for texts that have a number filled in.
    std::vector<std::pair<const char*, int>> ints;
    // Saved as LightsInPosition when not empty. Its length decides the text, not its values.
    std::vector<int> lights;
    const char* body;  // null: no window
};

class GridItemViewTest : public GridItemTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(GridItemViewTest, AClickInViewModeDescribesTheItem) {
    const ViewCase& c = GetParam();
    Tools::SetPrefGlobalString("CurrentMission", c.mission);
    for (const std::string& flag : c.flags) Tools::SetPrefBool(flag, true);
    for (auto& [key, value] : c.ints) Tools::SetPrefInt(key, value);
    if (!c.lights.empty()) Tools::SetPrefIntArray("LightsInPosition", c.lights);
    GridItem* slot = Held(c.item);
    Hud()->selectedAction = HUD::Action::VIEW;
    // Puts a label on the pointer so that the empty label expected further down proves that
    // opening the window cleared it.
    Hud()->UpdateMouseText("old label");
    Click(slot);
    // Rows without a body expect no window, and the checks after this would dereference a null
    // one.
    if (!c.body) {
        EXPECT_EQ(ItemWindow(), nullptr);
        return;
    }
    ASSERT_NE(ItemWindow(), nullptr);
    EXPECT_EQ(ItemWindow()->body->text, c.body);
    EXPECT_EQ(ItemWindow()->bodyShadow->text, c.body);
    EXPECT_EQ(Hud()->MouseText(), "");
    EXPECT_FALSE(Grid()->selectedItem);
}

// The two barrel flags choose among four texts. Three lights in position leave 4 in the
// ChemicalLights line, and TicketNumber 12 fills "Seat {0}." as "Seat PH-12.". The rod's text
// keeps its trailing space because the quotes are put around it before trimming.
INSTANTIATE_TEST_SUITE_P(
    Items, GridItemViewTest,
    ::testing::Values(ViewCase{"OwnDescription", "OilStation", "IronRod", {}, {}, {}, "\"A rusty rod. \""},
                      ViewCase{"EmptyBarrel", "OilStation", "Barrel", {}, {}, {}, "\"Empty.\""},
                      ViewCase{"BarrelWithBody", "OilStation", "Barrel", {"BodyInBarrel"}, {}, {}, "\"A body inside.\""},
                      ViewCase{"BarrelWithBlock", "OilStation", "Barrel", {"StoneInBarrel"}, {}, {}, "\"A block inside.\""},
                      ViewCase{"FullBarrel", "OilStation", "Barrel", {"StoneInBarrel", "BodyInBarrel"}, {}, {},
                               "\"Ready to sink.\""},
                      ViewCase{"LightsLeftToPlace", "Rocketry", "ChemicalLights", {}, {}, {1, 2, 3}, "\"4 lights to go.\""},
                      ViewCase{"BrokenBoat", "Rocketry", "Boat", {}, {}, {}, "\"Broken.\""},
                      ViewCase{"FixedBoat", "Rocketry", "Boat", {"BoatFixed"}, {}, {}, "\"Fixed.\""},
                      ViewCase{"AirportTicket", "Airport", "Ticket", {}, {{"TicketNumber", 12}}, {}, "\"Seat PH-12.\""},
                      ViewCase{"SolvedPapers", "Bank", "ShreddedPapers", {"PaperPuzzleDone"}, {}, {}, "\"Glued back.\""},
                      ViewCase{"NoDescription", "OilStation", "Lid", {}, {}, {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridItemTest, AViewerOpensOnceWhileItShows) {
    GridItem* flyer = Held("Flyer");
    OpenBriefcase();
    Hud()->ViewItem();
    Click(flyer);
    EXPECT_TRUE(Hud()->movingInventory) << "the briefcase closes";
    EXPECT_EQ(CountNamed("Flyer"), 1);
    EXPECT_TRUE(GenericModal::Showing);
    EXPECT_TRUE(General::ShowingModal);
    Settle();
    // The flyer is still open here. Opening the briefcase over it and clicking again must neither
    // add a flyer nor start the closing slide, which is what a fresh opening did above.
    OpenBriefcase();
    Hud()->ViewItem();
    Click(flyer);
    EXPECT_EQ(CountNamed("Flyer"), 1) << "no second flyer";
    EXPECT_FALSE(Hud()->movingInventory) << "the briefcase stays open";
}

TEST_F(GridItemTest, TheBankPapersOpenThePuzzleInBothModesUntilItIsDone) {
    Tools::SetPrefGlobalString("CurrentMission", "Bank");
    GridItem* papers = Held("ShreddedPapers");
    // The puzzle is not closed between the passes, so the VIEW click meets the window left by the
    // USE click and the count must still be 1.
    for (HUD::Action mode : {HUD::Action::USE, HUD::Action::VIEW}) {
        Hud()->selectedAction = mode;
        Click(papers);
        ASSERT_NE(Window<PaperModal>("PaperModal"), nullptr);
        EXPECT_TRUE(PaperModal::Showing);
        EXPECT_EQ(CountNamed("PaperModal"), 1) << "one puzzle at a time";
        Settle();
    }
    Window<PaperModal>("PaperModal")->Close();
    Step(2);
    EXPECT_EQ(Window<PaperModal>("PaperModal"), nullptr);
    // Once this flag is set the papers lose their special use, and a click in USE mode falls
    // through to plain selection.
    Tools::SetPrefBool("PaperPuzzleDone", true);
    Hud()->selectedAction = HUD::Action::USE;
    Click(papers);
    EXPECT_EQ(Grid()->selectedItem.Get(), papers) << "a solved puzzle's papers are an item like any other";
}

TEST_F(GridItemTest, TheCruiseRecorderOpensFromTheInventory) {
    Tools::SetPrefGlobalString("CurrentMission", "Cruise");
    GridItem* recorder = Held("SoundRecorder");
    Hud()->selectedAction = HUD::Action::VIEW;
    Click(recorder);
    EXPECT_NE(Window<SoundRecorderModal>("SoundRecorderModal"), nullptr);
    EXPECT_TRUE(SoundRecorderModal::Showing);
}

// The item window and its hint.

TEST_F(GridItemTest, TheItemWindowShowsTheItemWithItsHintButton) {
    GridItem* rod = Held("IronRod");
    rod->ShowItemModal();
    ItemsModal* window = ItemWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title->text, "IRON ROD");
    EXPECT_EQ(window->titleShadow->text, "IRON ROD");
    EXPECT_EQ(window->body->text, "\"A rusty rod. \"") << "quoted, then trimmed";
    EXPECT_EQ(window->butPositiveText->text, "Hint");
    EXPECT_EQ(window->butNegativeText->text, "Close");
    EXPECT_TRUE(window->buttonNeg->gameObject()->activeSelf());
    EXPECT_TRUE(ItemsModal::Showing);
    EXPECT_TRUE(General::ShowingModal);

    // In Japanese no quotes are added, so trimming reaches the text itself and the trailing space
    // of "A rusty rod. " disappears. With quotes it was shielded by the closing one.
    Tools::SetPrefGlobalString("CurrentLanguage", "jp");
    window->Close();
    // The first window needs frames to go away. Otherwise the lookup below could find it with its
    // old English text.
    Step(2);
    rod->ShowItemModal();
    ASSERT_NE(ItemWindow(), nullptr);
    EXPECT_EQ(ItemWindow()->body->text, "A rusty rod.") << "Japanese without quotes";
}

TEST_F(GridItemTest, AHintBoughtWithACoinShowsAndIsFreeFromThenOn) {
    // UpdateCoins adds a difference, so this sets the balance to exactly 3: from 10 coins it would
    // pass -7.
    Tools::UpdateCoins(3 - Tools::GetCoins());
    GridItem* rod = Held("IronRod");
    rod->ShowItemModal();
    ItemWindow()->OnClickPositive();
    GenericUIModal* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GetComponent<Engine::Canvas>()->sortingOrder, 15);
    EXPECT_EQ(offer->body->text, "You have 3 coins. Spend 1 on a hint about this item?");
    offer->OnClickPositive();
    EXPECT_EQ(Tools::GetCoins(), 2);
    // The purchase is remembered as a flag of the mission under the item's hint name. That flag is
    // what makes the second request below skip the offer.
    EXPECT_TRUE(Tools::GetPrefBool("OilStation", rod->GetItemHintName(), false));
    EXPECT_TRUE(Tools::GetPrefGlobalBool(PrefsKeys::PagerUsed, false));
    Pager* pager = Engine::GameObject::FindGlobal("Pager") ? Engine::GameObject::FindGlobal("Pager")->GetComponent<Pager>() : nullptr;
    ASSERT_NE(pager, nullptr) << "the hint shows in a pager";
    // The pager shows the hint in capitals, whereas the script has it in mixed case.
    EXPECT_EQ(pager->body->text, "PRY SOMETHING OPEN.");
    EXPECT_FALSE(pager->moreHints->GetComponent<Engine::Button>()->interactable) << "no deeper hints";
    pager->Close();
    Step(2);

    rod->ShowItemModal();
    ItemWindow()->OnClickPositive();
    EXPECT_EQ(Offer(), nullptr) << "no second offer";
    EXPECT_EQ(Tools::GetCoins(), 2);
}

TEST_F(GridItemTest, WithoutCoinsTheHintComesAfterARewardedAdvertisement) {
    Tools::UpdateCoins(-Tools::GetCoins());
    GridItem* rod = Held("IronRod");
    rod->ShowItemModal();
    ItemWindow()->OnClickPositive();
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Offer()->body->text, Tools::GetString("buy_hint_no_coins"));
    // Marks the rewarded advertisement as available before the offer is accepted. Without it the
    // request fails, as the next test shows.
    ads->ready.insert(AdsManager::BRISVEL_REWARDED_ID_ANDROID);
    Offer()->OnClickPositive();
    EXPECT_TRUE(rod->showingRewarded);
    EXPECT_TRUE(AdsManager::Instance()->ShowingAd);
    ads->Raise(Engine::AdEventType::RewardEarned);
    // The reward event alone is not the end: the hint follows after the advertisement has been
    // dismissed and a short delay has passed.
    ads->Raise(Engine::AdEventType::Dismissed);
    Step(2);
    // Together with the next wait this brackets the 0.5 s delay: after 0.4 s the flag is still
    // unset, after 0.6 s it is set.
    RunSeconds(0.4f);
    EXPECT_FALSE(Tools::GetPrefBool("OilStation", rod->GetItemHintName(), false)) << "one frame and 0.5 s later";
    RunSeconds(0.2f);
    EXPECT_TRUE(Tools::GetPrefBool("OilStation", rod->GetItemHintName(), false));
    EXPECT_FALSE(rod->showingRewarded);
    EXPECT_EQ(Tools::GetCoins(), 0);
}

TEST_F(GridItemTest, AFailedAdvertisementSaysSoAndGivesNoHint) {
    Tools::UpdateCoins(-Tools::GetCoins());
    GridItem* rod = Held("IronRod");
    rod->ShowHintsModal();
    Offer()->OnClickPositive();  // nothing is ready: the answer is a failure
    RunSeconds(1.0f);
    // The failure message uses the same window type and name as the offer, so Offer finds it. Its
    // title tells the two apart.
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Offer()->title->text, Tools::GetString("PurchaseFailedTitle"));
    EXPECT_FALSE(Offer()->buttonNeg->gameObject()->activeSelf()) << "one button";
    EXPECT_FALSE(Tools::GetPrefBool("OilStation", rod->GetItemHintName(), false));
}

TEST_F(GridItemTest, TheStoreButtonOpensTheShopOnceTheOfferHasClosed) {
    Tools::UpdateCoins(-Tools::GetCoins());
    Held("IronRod")->ShowHintsModal();
    Offer()->OnClickNegative();
    // The shop opens only after the offer is gone, which takes frames, so both are checked after
    // stepping.
    Step(2);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_NE(Window<ShopModal>("ShopModal"), nullptr);
    EXPECT_TRUE(General::ShowingModal) << "the shop is a modal window";
}

TEST_F(GridItemTest, TheItemWindowsButtonsAndEscape) {
    ItemsModal* window = InstantiateTemplate<ItemsModal>(GridItem::kItemModalTemplate);
    ASSERT_NE(window, nullptr);
    // Two empty callbacks give the one-button layout: the negative button is hidden and the
    // positive one sits at x = -116.
    window->Show("IronRod", "Rod", "Body", "A", "B", {}, {});
    EXPECT_FALSE(window->buttonNeg->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(window->buttonPos->gameObject()->transform().localPosition.x, -116.0f);

    int positive = 0, negative = 0;
    window->Show("IronRod", "Rod", "Body", [&] { ++positive; });
    // The shorter Show takes only the positive action, so the negative one is assigned afterwards.
    window->negativeCallback = [&] { ++negative; };
    window->OnClickNegative();
    EXPECT_EQ(negative, 1);
    EXPECT_TRUE(ItemsModal::Showing) << "a negative callback closes the window itself";
    // The positive button runs its callback and closes the window by itself, unlike the negative
    // button with a callback, which left it open above.
    window->OnClickPositive();
    EXPECT_EQ(positive, 1);
    EXPECT_FALSE(ItemsModal::Showing);
    Step(2);
    EXPECT_EQ(ItemWindow(), nullptr);
    EXPECT_FALSE(General::ShowingModal);

    Held("IronRod")->ShowItemModal();
    // The key press is only queued here. The frames that follow deliver it and remove the window.
    world().input().QueueKeyPress(Engine::KeyCode::Escape);
    Step(2);
    EXPECT_EQ(ItemWindow(), nullptr) << "Escape closes it";
    EXPECT_FALSE(ItemsModal::Showing);
}

}  // namespace
