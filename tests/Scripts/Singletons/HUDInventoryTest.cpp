/*
 * Drives the HUD's inventory in a room of pickable items: the sliding panel, its use and view
 * modes, the toasts for new items, the preview of a selected one and the picture that flies to the
 * corner. Tests call the HUD directly and then let game time pass, often checking just before and
 * just after a duration ends. A full pick-up gives sound, flight, toast, saved progress and a grid
 * slot. Toasts share one object with the preview and wait their turn in a queue, so the order of
 * selecting, adding and hiding matters. Sounds are read by draining them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/AudioSystem.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Input.h"
#include "Engine/SceneManager.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Text.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Engine::GameObject;
using Names = std::vector<std::string>;

// A room with a camera and items: each item a sprite that takes taps.
constexpr const char* kRoomObjects = R"([
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Items", "children": [
    {"name": "Rope", "position": [1, 2], "area": [600, 300, 200, 100],
     "components": [{"type": "SpriteRenderer", "sprite": "rope_in_room"}, {"type": "Interactable"}]},
    {"name": "Bucket", "position": [-1, 0], "area": [200, 300, 100, 100],
     "components": [{"type": "SpriteRenderer", "sprite": "bucket_in_room"}, {"type": "Interactable"}]},
    {"name": "Hidden", "active": false, "position": [0, -1],
     "components": [{"type": "SpriteRenderer", "sprite": "hidden"}]}
  ]}])";

// Holds the HUD made over the first room. It outlives later room changes, so a test may load
// another room and go on using the same pointer.
class HUDInventoryTest : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        CopyRepoAsset("Prefabs/HUD");
        CopyRepoAsset("Prefabs/GridItem");
        CopyRepoAsset("Audio/clips");
        CopyRepoAsset("Sprites/Common/Inventory");
        // Lamp has a picture here but no object in the room, while the other three have both.
        // These names differ from the scene's own sprites, such as rope_in_room, so a test can
        // tell which picture was taken.
        WriteTemplate("Sprites/Items/OilStationItems",
                      R"({"sheet": "Sprites/Items/OilStationItems", "sprites": ["Rope", "Bucket", "Hidden", "Lamp"]})");
        LoadRoom("OilStationDocks");
        hud = HUD::Instance();
        Step();
        // Drops sounds made during the start, so that a test's first read holds its own.
        Cues();
    }
    void TearDown() override {
        // These flags are static and some tests raise them; left up, they would keep the panel
        // shut in the next test.
        General::ActionsInactive = false;
        HUD::FadingIn = HUD::FadingOut = false;
        StoreFixture::TearDown();
    }

    // The scene file has to be written before the load that needs it. By default a room has the
    // same items, so a new name alone can change the rules, as OilStationPlatform does by being
    // the tutorial.
    void LoadRoom(const std::string& name, const std::string& objects = kRoomObjects) {
        WriteScene(name, R"({"scene": ")" + name + R"(", "objects": )" + objects + "}");
        Engine::SceneManager::LoadScene(name);
        Step(2);
    }

    // Reading empties the list, so a sound is reported once and a later read covers only what came
    // since.
    Names Cues() {
        Names out;
        for (auto& cue : world().Service<Engine::AudioSystem>().TakeCues()) out.push_back(cue.clip);
        return out;
    }

    // The defaulted comparison covers the four flags together, so one wrong flag is enough to fail
    // a check of the panel's state.
    struct Flags {
        bool showingInventory, movingInventory, showing, processing;
        bool operator==(const Flags&) const = default;
    };
    Flags PanelFlags() const {
        return {hud->showingInventory, hud->movingInventory, hud->Showing(), hud->processing};
    }
    // The values stand for showingInventory, movingInventory, Showing() and processing, in that
    // order. showingInventory goes up as the opening starts and stays up until the closing slide
    // ends, while Showing() turns true when the opening is complete. Opening and closing therefore
    // differ in Showing() alone.
    static constexpr Flags kClosed{false, false, false, false};
    static constexpr Flags kOpening{true, true, false, true};
    static constexpr Flags kOpen{true, false, true, false};
    static constexpr Flags kClosing{true, true, true, true};

    float PanelY() const { return hud->inventory->transform().localPosition.y; }
    float BackdropAlpha() const { return hud->inventory->GetComponent<Engine::Image>()->color.a; }
    std::string Sprite(const Engine::Ref<Engine::Button>& button) const {
        return button->GetComponent<Engine::Image>()->sprite;
    }
    // One object serves both as the toast of a new item and as the preview of a selected one. A
    // preview leaves the name empty.
    GameObject* Toast() const { return hud->pickedItem.Get(); }
    std::string ToastName() const { return Toast()->Find("Name")->GetComponent<Engine::Text>()->text; }
    std::string ToastSprite() const { return Toast()->Find("Item")->GetComponent<Engine::Image>()->sprite; }
    GridItem* SlotOf(const std::string& item) const {
        GameObject* slot = hud->gridManager->GetGridItem(item);
        return slot ? slot->GetComponent<GridItem>() : nullptr;
    }
    // The expected label is the lookup's answer for a key without a text, so it reveals which key
    // was asked for: Rope gives "Not found: Rope".
    static std::string Shown(const std::string& item) { return "Not found: " + item; }

    HUD* hud = nullptr;
};

TEST_F(HUDInventoryTest, ThePanelOpensAndClosesThroughItsFourStates) {
    const float closedY = PanelY();
    ASSERT_EQ(PanelFlags(), kClosed);
    hud->ShowInventory();
    EXPECT_EQ(PanelFlags(), kOpening);
    EXPECT_EQ(Cues(), Names{"BriefcaseOpen"});
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
    EXPECT_FALSE(GameObject::FindGlobal("Back")) << "the back button hides";
    EXPECT_TRUE(hud->blur->enabled());
    EXPECT_EQ(Sprite(hud->useButton), "use_selected");
    EXPECT_EQ(Sprite(hud->viewButton), "view");

    // 0.2 s lies inside the 0.35 s slide, so the request meets a moving panel. Another 0.2 s makes
    // 0.4 s in all, and the panel is open by then, so the dropped request did not start the slide
    // afresh.
    RunSeconds(0.2f);
    hud->ShowInventory();
    EXPECT_EQ(PanelFlags(), kOpening) << "a request while it slides is dropped";
    EXPECT_EQ(Cues(), Names{});
    RunSeconds(0.2f);
    EXPECT_EQ(PanelFlags(), kOpen);
    // The open panel sits 1200 units below its closed place, and closing has to bring it back to
    // exactly the height noted at the start.
    EXPECT_FLOAT_EQ(PanelY(), closedY - 1200.0f);
    EXPECT_FLOAT_EQ(BackdropAlpha(), 0.5f);

    hud->ShowInventory();  // toggles
    EXPECT_EQ(PanelFlags(), kClosing);
    EXPECT_FALSE(hud->blur->enabled());
    EXPECT_TRUE(Engine::Input::multiTouchEnabled());
    RunSeconds(0.5f);
    EXPECT_EQ(PanelFlags(), kClosed);
    EXPECT_EQ(Cues(), Names{}) << "closing by toggle is silent";
    EXPECT_FLOAT_EQ(PanelY(), closedY);
    EXPECT_FLOAT_EQ(BackdropAlpha(), 0.0f);
    EXPECT_TRUE(GameObject::FindGlobal("Back"));

    hud->ShowInventory();
    RunSeconds(0.5f);
    // The view mode is chosen first so that the return to USE on hiding can be seen. This way of
    // closing plays a sound, unlike the toggle above.
    hud->ViewItem();
    hud->HideInventory(true);
    EXPECT_EQ(hud->selectedAction, HUD::Action::USE);
    EXPECT_EQ(Cues(), (Names{"BriefcaseOpen", "BriefcaseClose"}));
    RunSeconds(0.34f);
    EXPECT_TRUE(hud->showingInventory) << "the slide takes 0.35 s";
    RunSeconds(0.2f);
    EXPECT_EQ(PanelFlags(), kClosed);
    EXPECT_FLOAT_EQ(PanelY(), closedY);
}

TEST_F(HUDInventoryTest, ThePanelStaysShutWhileSomethingElseHoldsTheScreen) {
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    DialogController* dialog = hud->dialogController.Get();
    // Makes a setter for an obstacle that is a window, which blocks the panel merely by existing
    // under its name. The inner lambda outlives this call, so it captures the name by value.
    auto window = [](const char* name) {
        return [name](bool on) {
            if (on)
                GameObject::Create(name);
            else if (GameObject* o = GameObject::FindGlobal(name))
                Engine::Destroy(o);
        };
    };
    const Case cases[] = {
        {"option menu", [&](bool on) { dialog->ShowingOptions = on; }},
        {"conversation line", [&](bool on) { dialog->ShowingDialog = dialog->ShowingDialogOnly = on; }},
        {"scene fading out", [](bool on) { HUD::FadingOut = on; }},
        {"scene fading in", [](bool on) { HUD::FadingIn = on; }},
        {"actions inactive", [](bool on) { General::ActionsInactive = on; }},
        {"ConfigurationModal", window("ConfigurationModal")},
        {"ControlsUIModal", window("ControlsUIModal")},
        {"PauseModal", window("PauseModal")},
        {"ShopModal", window("ShopModal")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        hud->ShowInventory();
        // Half a second is longer than the slide, so a panel that began to open would be caught
        // here.
        RunSeconds(0.5f);
        EXPECT_EQ(PanelFlags(), kClosed);
        EXPECT_EQ(Cues(), Names{});
        c.set(false);
        // Lets a window destroyed by the setter leave before the next case tries its own obstacle.
        Step();
    }

    // Open, then the closing refusals.
    hud->ShowInventory();
    RunSeconds(0.5f);
    ASSERT_EQ(PanelFlags(), kOpen);
    // A scene fade blocks closing as well, even through a direct HideInventory. The single opening
    // sound checked after the loop shows that the refused calls were silent too.
    for (bool* flag : {&HUD::FadingOut, &HUD::FadingIn}) {
        *flag = true;
        hud->HideInventory(true);
        RunSeconds(0.5f);
        EXPECT_EQ(PanelFlags(), kOpen);
        *flag = false;
    }
    EXPECT_EQ(Cues(), Names{"BriefcaseOpen"});
}

TEST_F(HUDInventoryTest, OpeningClosesAShoutAndTheMapAndDropsTheSelectedItem) {
    DialogController* dialog = hud->dialogController.Get();
    dialog->Shout("nice.view");
    GameObject::Create("MapModal");
    // With false the item comes in without sound, flight or toast, which leaves the shared object
    // free for the preview. The 0.6 s wait below gives that preview time to settle before the
    // panel opens.
    hud->AddItem("Rope", false);
    hud->gridManager->selectedItem = SlotOf("Rope");
    hud->ShowSelectedItem("Rope");
    hud->UpdateMouseText("use_in Rope");
    RunSeconds(0.6f);

    hud->ShowInventory();
    EXPECT_TRUE(hud->showingInventory);
    EXPECT_FALSE(dialog->Shouting);
    EXPECT_FALSE(dialog->ShowingDialog);
    EXPECT_EQ(hud->gridManager->selectedItem.Get(), nullptr);
    EXPECT_EQ(hud->MouseText(), "");
    EXPECT_EQ(hud->mouseTextTut->text, "") << "the tutorial's copy follows";
    EXPECT_TRUE(hud->fadingOutSelectedItem);
    // The shout, the selection and the labels are gone within the call itself. The map and the
    // preview are checked later, and 0.3 s covers the preview's 0.25 s fade.
    RunSeconds(0.3f);
    EXPECT_FALSE(GameObject::FindGlobal("MapModal"));
    EXPECT_FALSE(hud->fadingOutSelectedItem);
    EXPECT_FALSE(Toast()->activeSelf()) << "the preview faded out in 0.25 s";
}

TEST_F(HUDInventoryTest, TheTutorialOpensThePanelFasterAndOnItsOwnAtOnceAndSilently) {
    struct Case {
        const char* room;
        bool initalizing;
        // The two counts bracket the slide. In the first case the panel is not yet open after 9
        // frames and is open after 3 more, 12 in all. The tutorial's own opening has 0 and 1: not
        // open within the call, but open one frame later.
        int framesStillOpening;
        int framesOpen;
        Names sound;
    };
    const Case cases[] = {
        {"OilStationDocks", false, 9, 12, {"BriefcaseOpen"}},      // 0.35 s
        {"OilStationPlatform", false, 2, 4, {"BriefcaseOpen"}},    // 0.1 s
        {"OilStationPlatform", true, 0, 1, {}},                    // at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + (c.initalizing ? ", the tutorial's own" : ""));
        LoadRoom(c.room);
        hud->initalizingTutorial = c.initalizing;
        Cues();
        hud->ShowInventory();
        EXPECT_EQ(Cues(), c.sound);
        Step(c.framesStillOpening);
        EXPECT_FALSE(hud->Showing());
        Step(c.framesOpen - c.framesStillOpening);
        EXPECT_TRUE(hud->Showing());
        EXPECT_EQ(hud->initalizingTutorial, c.initalizing) << "the tutorial clears its own flag";
        // The HUD leaves this flag up, so it is lowered by hand and the closing that follows is an
        // ordinary one.
        hud->initalizingTutorial = false;
        hud->HideInventory(false);
        RunSeconds(0.5f);
        ASSERT_EQ(PanelFlags(), kClosed);
    }
}

TEST_F(HUDInventoryTest, TheModeButtonsSwapTheirSpritesAndNameTheMode) {
    hud->ViewItem();
    EXPECT_EQ(hud->selectedAction, HUD::Action::VIEW);
    EXPECT_EQ(Sprite(hud->viewButton), "view_selected");
    EXPECT_EQ(Sprite(hud->useButton), "use");
    EXPECT_EQ(hud->MouseText(), Shown("view_alone"));
    // A marker text: a second ViewItem that did its work again would overwrite it with the name of
    // the mode.
    hud->UpdateMouseText("Rope");
    hud->ViewItem();
    EXPECT_EQ(hud->MouseText(), "Rope") << "already in that mode";

    hud->UseItem();
    EXPECT_EQ(hud->selectedAction, HUD::Action::USE);
    EXPECT_EQ(Sprite(hud->viewButton), "view");
    EXPECT_EQ(Sprite(hud->useButton), "use_selected");
    EXPECT_EQ(hud->MouseText(), Shown("use_alone"));
    EXPECT_EQ(hud->mouseTextTut->text, Shown("use_alone"));

    LoadRoom("OilStationPlatform");
    hud->ViewItem();
    EXPECT_EQ(hud->selectedAction, HUD::Action::USE) << "the tutorial keeps the use mode";
}

TEST_F(HUDInventoryTest, ToastsFollowEachOtherThreeSecondsApartOnTheGameClock) {
    hud->AddItem("Rope");
    EXPECT_TRUE(GameObject::FindGlobal("Rope(Clone)"));
    EXPECT_TRUE(hud->showingPickedItem);
    EXPECT_TRUE(Toast()->activeSelf());
    EXPECT_EQ(ToastName(), Shown("Rope"));
    EXPECT_EQ(ToastSprite(), "Rope");
    RunSeconds(1.0f);
    EXPECT_TRUE(hud->briefcaseOpen->activeSelf());
    // The first toast is 1 s old, so this one's toast has to wait in queuedItems while its sound
    // and flight start at once.
    hud->AddItem("Bucket");
    EXPECT_EQ(Cues(), (Names{"PickedItem", "PickedItem"})) << "sounds are not queued";
    EXPECT_TRUE(GameObject::FindGlobal("Bucket(Clone)")) << "nor are flights";
    EXPECT_EQ(hud->queuedItems, std::deque<std::string>{"Bucket"});

    // A room's end kills every tween but these.
    Engine::Tweens::KillAllExcept({"item_sequence_pick", "item_move", "pager_effect"});
    // Thirty frames at scale 0 must not count towards the toast. With 1.0 s before and 1.6 s
    // after, it stands at 2.6 s; 0.3 s more gives 2.9 s with the rope still named, and another 0.2
    // s gives 3.1 s with the bucket in its place.
    Engine::Time::SetTimeScale(0.0f);
    Step(30);
    Engine::Time::SetTimeScale(1.0f);
    RunSeconds(1.6f);  // 2.6 s of game time
    EXPECT_FALSE(hud->briefcaseOpen->activeSelf()) << "the icon goes as the toast fades";
    RunSeconds(0.3f);
    EXPECT_EQ(ToastName(), Shown("Rope"));
    RunSeconds(0.2f);
    EXPECT_EQ(ToastName(), Shown("Bucket"));
    EXPECT_EQ(ToastSprite(), "Bucket");
    EXPECT_TRUE(hud->queuedItems.empty());
    RunSeconds(3.1f);
    EXPECT_FALSE(hud->showingPickedItem);
    EXPECT_FALSE(Toast()->activeSelf());
}

TEST_F(HUDInventoryTest, TheToastGoesWithTheHUD) {
    hud->AddItem("Rope");
    RunSeconds(1.0f);
    ASSERT_TRUE(Engine::Tweens::IsTweening("item_sequence_pick"));
    Engine::Destroy(hud->gameObject());
    Step(2);  // gone at the end of the first, the toast stops at the next update
    EXPECT_FALSE(Engine::Tweens::IsTweening("item_sequence_pick"));
    // Runs past the time the toast would have ended, when a callback still alive would have to
    // work on the destroyed HUD.
    RunSeconds(3.0f);
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(HUDInventoryTest, ANewItemWaitsForTheSelectedItemsPreviewAndDropsEarlierToasts) {
    hud->AddItem("Rope", false);
    hud->gridManager->selectedItem = SlotOf("Rope");
    hud->ShowSelectedItem("Rope");
    EXPECT_TRUE(Toast()->activeSelf());
    EXPECT_TRUE(hud->briefcaseOpen->activeSelf());
    EXPECT_EQ(ToastName(), "");
    EXPECT_EQ(ToastSprite(), "Rope");
    // Stands for a toast still waiting from an earlier pick-up. The next item replaces the queue
    // instead of joining it.
    hud->queuedItems = {"Lamp"};

    // The rope used on a scene object gives a bucket; the room then hides the preview.
    hud->AddItem("Bucket");
    EXPECT_EQ(hud->queuedItems, std::deque<std::string>{"Bucket"});
    EXPECT_FALSE(hud->showingPickedItem);
    EXPECT_EQ(hud->gridManager->selectedItem.Get(), nullptr);
    hud->HideSelectedItem();
    EXPECT_FALSE(hud->briefcaseOpen->activeSelf());
    // Hiding starts a 0.25 s fade that the waiting toast has to follow: not yet up at 0.2 s, up at
    // 0.3 s. The later 3.5 s outlast one toast, so a lamp left in the queue would be on screen by
    // the final check.
    RunSeconds(0.2f);
    EXPECT_FALSE(hud->showingPickedItem);
    RunSeconds(0.1f);
    EXPECT_TRUE(hud->showingPickedItem) << "after the 0.25 s fade";
    EXPECT_EQ(ToastName(), Shown("Bucket"));
    RunSeconds(3.5f);
    EXPECT_FALSE(hud->showingPickedItem) << "the lamp's earlier toast was dropped";
    EXPECT_FALSE(Toast()->activeSelf());
}

TEST_F(HUDInventoryTest, AToastCutShortForAPreviewDoesNotHoldTheNextOne) {
    hud->AddItem("Rope");
    RunSeconds(1.0f);
    hud->gridManager->selectedItem = SlotOf("Rope");  // selected with the toast still up
    // This pick-up ends the rope's toast and has to lower showingPickedItem with it. Left up, the
    // flag would make the bucket wait for a toast that no longer runs.
    hud->AddItem("Bucket");
    EXPECT_FALSE(hud->showingPickedItem);
    hud->HideSelectedItem();
    RunSeconds(0.3f);
    EXPECT_TRUE(hud->showingPickedItem);
    EXPECT_EQ(ToastName(), Shown("Bucket"));
}

TEST_F(HUDInventoryTest, APreviewShownWhileTheLastOneFadesOutStaysUp) {
    hud->ShowSelectedItem("Rope");
    RunSeconds(0.6f);
    hud->HideSelectedItem();
    // Two frames leave the rope's fade unfinished, and the new preview has to cancel it. The 0.6 s
    // wait then goes past the end of that fade, which would otherwise switch the shared object off
    // under the bucket.
    Step(2);
    hud->ShowSelectedItem("Bucket");
    EXPECT_FALSE(hud->fadingOutSelectedItem);
    RunSeconds(0.6f);
    EXPECT_TRUE(Toast()->activeSelf());
    EXPECT_FLOAT_EQ(Toast()->Find("Item")->GetComponent<Engine::Image>()->color.a, 1.0f);
}

TEST_F(HUDInventoryTest, EachAddItemFormDoesItsShareOfThePickUp) {
    struct Case {
        const char* item;
        // The rows show what a false does in each place after the name: the first drops sound,
        // flight and toast together, the second the sound, the third the flight and the fourth the
        // saved progress.
        std::function<bool(HUD*, const std::string&)> add;
        bool sound, flight, toast, progress;
    };
    const Case cases[] = {
        {"Rope", [](HUD* h, const std::string& n) { return h->AddItem(n); }, true, true, true, true},
        {"Bucket", [](HUD* h, const std::string& n) { return h->AddItem(n, false); }, false, false, false, true},
        {"Hidden", [](HUD* h, const std::string& n) { return h->AddItem(n, true, false); }, false, true, true, true},
        {"Lamp", [](HUD* h, const std::string& n) { return h->AddItem(n, true, true, false); }, true, false, true, true},
        {"Key", [](HUD* h, const std::string& n) { return h->AddItem(n, false, false, false, false); }, false, false,
         false, false},
        {"Map", [](HUD* h, const std::string& n) { return h->AddItem(n, true, true, true, false); }, true, false, true,
         false},  // no scene object: no flight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A toast still running from the previous case would send this one to the queue, so both
        // the sequence and its flag are cleared first.
        hud->seqPickedItems.Kill();
        hud->showingPickedItem = false;
        hud->UpdateMouseText("something");
        Cues();
        EXPECT_TRUE(c.add(hud, c.item));
        EXPECT_EQ(Cues(), c.sound ? Names{"PickedItem"} : Names{});
        EXPECT_EQ(GameObject::FindGlobal(std::string(c.item) + "(Clone)") != nullptr, c.flight);
        // Both parts are needed: the flag tells that a toast is running, the name that it belongs
        // to this item and is not text left from an earlier one.
        EXPECT_EQ(hud->showingPickedItem && ToastName() == Shown(c.item), c.toast);
        EXPECT_EQ(Tools::ContainsProgressPref(std::string("picked_item_") + c.item), c.progress);
        EXPECT_TRUE(ItemsManager::ContainsItem(c.item));
        EXPECT_NE(SlotOf(c.item), nullptr);
        EXPECT_EQ(hud->MouseText(), "");
    }
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(HUDInventoryTest, AFullBriefcaseRefusesANewItemAndChangesNothingElse) {
    // Fifteen items fill the briefcase. They are saved past the HUD, so they add no sounds or
    // toasts that the checks below would pick up.
    for (int i = 0; i < 15; ++i) ItemsManager::SaveItem("Thing" + std::to_string(i));
    const Names held = ItemsManager::GetItems();
    hud->UpdateMouseText("Rope");
    EXPECT_FALSE(hud->AddItem("Rope"));
    DialogController* dialog = hud->dialogController.Get();
    EXPECT_TRUE(dialog->Shouting);
    EXPECT_EQ(dialog->shoutText, "briefcase.full");
    EXPECT_EQ(Cues(), Names{});
    EXPECT_FALSE(hud->showingPickedItem);
    EXPECT_FALSE(Tools::ContainsProgressPref("picked_item_Rope"));
    EXPECT_FALSE(GameObject::FindGlobal("Rope(Clone)"));
    EXPECT_TRUE(GameObject::FindGlobal("Rope")) << "the room keeps its object";
    EXPECT_EQ(ItemsManager::GetItems(), held);
    EXPECT_EQ(hud->MouseText(), "") << "a shout clears the pointer label";

    // One already held takes no room.
    dialog->EndShout();
    EXPECT_TRUE(hud->AddItem("Thing3"));
    EXPECT_FALSE(dialog->Shouting);
    EXPECT_EQ(ItemsManager::GetItems(), held);
}

TEST_F(HUDInventoryTest, AnItemAlreadyHeldIsNoNewPickUp) {
    ASSERT_TRUE(hud->AddItem("Rope"));
    // Waits out the first toast, whose raised flag would otherwise look like a second one.
    RunSeconds(3.5f);
    Cues();
    EXPECT_TRUE(hud->AddItem("Rope"));
    EXPECT_EQ(Cues(), Names{});
    EXPECT_FALSE(hud->showingPickedItem);
    EXPECT_TRUE(hud->queuedItems.empty());
    EXPECT_EQ(ItemsManager::GetItems(), Names{"Rope"});
    // Slots are counted over the tag because SlotOf returns a single slot and could not show a
    // duplicate.
    int slots = 0;
    for (GameObject* slot : GameObject::FindGameObjectsWithTag("GridItem"))
        slots += slot->GetComponent<GridItem>()->itemName == "Rope";
    EXPECT_EQ(slots, 1);
}

TEST_F(HUDInventoryTest, APickedObjectFliesToTheCornerAsAPictureAndSurvivesARoomsEnd) {
    GameObject* rope = GameObject::FindGlobal("Rope");
    const Engine::Vector3 start = rope->transform().position();
    hud->MoveItem("Rope", false);
    GameObject* clone = GameObject::FindGlobal("Rope(Clone)");
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->area) << "the clone takes no taps";
    EXPECT_FALSE(rope->activeSelf()) << "the object leaves the room at once";
    auto* renderer = clone->GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(renderer->sprite, "rope_in_room") << "the scene's own picture";
    EXPECT_EQ(renderer->sortingOrder, 10);
    EXPECT_FLOAT_EQ(clone->transform().position().z, -9.0f) << "just in front of the camera";
    // The clone's tap area is cleared within the call, but its Interactable is gone only after a
    // frame has run.
    Step();
    EXPECT_EQ(clone->GetComponent<Interactable>(), nullptr);
    EXPECT_FLOAT_EQ(rope->GetComponent<Engine::SpriteRenderer>()->materialColor.a, 0.0f);

    // Imitates a room's end, which spares the flight's id, item_move. The waits then bracket the
    // 0.6 s flight: the clone is still there at about 0.5 s and gone at about 0.7 s.
    Engine::Tweens::KillAllExcept({"item_sequence_pick", "item_move", "pager_effect"});
    RunSeconds(0.3f);
    ASSERT_TRUE(GameObject::FindGlobal("Rope(Clone)"));
    const Engine::Vector3 midway = clone->transform().position();
    EXPECT_GT(midway.x, start.x);
    EXPECT_GT(midway.y, start.y);
    EXPECT_LT(renderer->materialColor.a, 1.0f);
    EXPECT_GT(renderer->materialColor.a, 0.3f);
    RunSeconds(0.2f);
    EXPECT_TRUE(GameObject::FindGlobal("Rope(Clone)"));
    RunSeconds(0.2f);
    EXPECT_FALSE(GameObject::FindGlobal("Rope(Clone)")) << "gone after 0.6 s";
}

TEST_F(HUDInventoryTest, AFlightEndsJustOutsideTheTopRightCorner) {
    hud->MoveItem("Rope", false);
    GameObject* clone = GameObject::FindGlobal("Rope(Clone)");
    ASSERT_NE(clone, nullptr);
    Step(3);
    // Completing the tween gives the exact end position, which stepping by frames might pass over.
    Engine::Tweens::Kill("item_move", true);  // to its end; the clone goes at the end of the frame
    const Engine::Vector3 last = clone->transform().position();
    // Corner (16/9 * 5, 5) and half the 200 x 100 area in world units.
    const float unit = 10.0f / 1080.0f;
    // The view is 10 world units high over 1080 pixels, so a pixel is about 0.00926 units. Half
    // the 200 pixel width is 0.926, giving x = 8.889 + 0.926 = 9.815; half the 100 pixel height is
    // 0.463, giving y = 5.463. The centre lies half a size beyond the corner on both axes, so the
    // picture is out of view when it goes.
    EXPECT_NEAR(last.x, 5.0f * 1920.0f / 1080.0f + 100.0f * unit, 1e-3);
    EXPECT_NEAR(last.y, 5.0f + 50.0f * unit, 1e-3);
    Step();
    EXPECT_FALSE(GameObject::FindGlobal("Rope(Clone)"));
}

TEST_F(HUDInventoryTest, FlightsOfObjectsOutOfSightOrMissing) {
    // An inventory picture, placed and sized by the caller, of an object switched off under "Items".
    hud->MoveItem("Hidden", true, {3.0f, 4.0f, 0.0f}, {0.5f, 0.5f, 1.0f});
    GameObject* clone = GameObject::FindGlobal("Hidden(Clone)");
    ASSERT_NE(clone, nullptr);
    // Capitalised, this is the picture from the inventory sheet; the scene's own sprite is named
    // hidden.
    EXPECT_EQ(clone->GetComponent<Engine::SpriteRenderer>()->sprite, "Hidden");
    EXPECT_FLOAT_EQ(clone->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(clone->transform().position().y, 4.0f);
    EXPECT_FLOAT_EQ(clone->transform().localScale.x, 0.5f);

    const size_t warnings = Warnings().size();
    hud->MoveItem("Nowhere", false);
    EXPECT_FALSE(GameObject::FindGlobal("Nowhere(Clone)"));
    EXPECT_EQ(ErrorText(), "");
    EXPECT_EQ(Warnings().size(), warnings) << "an item without a scene object is the normal case";
}

TEST_F(HUDInventoryTest, BrokenFlightsAndToastsAreLoggedAndTheItemIsStillAdded) {
    Engine::Destroy(GameObject::FindGlobal("Main Camera"));
    Engine::Destroy(Toast()->Find("Name"));
    // The flight needs the camera and the toast needs its Name child. The step makes sure both are
    // gone before the pick-up looks for them.
    Step();
    EXPECT_TRUE(hud->AddItem("Rope"));
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "MoveItem failed. Item is: Rope"));
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), "ShowPickedItem faild. Item is: Rope"));
    EXPECT_FALSE(GameObject::FindGlobal("Rope")) << "picked all the same";
    EXPECT_TRUE(ItemsManager::ContainsItem("Rope"));
    EXPECT_FALSE(hud->showingPickedItem) << "the toasts are not left waiting for one that never ran";
    // Puts the flag to use: had the failed toast left it up, the bucket would now be sitting in
    // the queue.
    hud->AddItem("Bucket");
    EXPECT_TRUE(hud->queuedItems.empty());
}

TEST_F(HUDInventoryTest, TheConversationQueries) {
    struct Case {
        bool options, dialog, dialogOnly;
        bool showing, conversation;
    };
    // Something is showing when options or a dialog line are up, but a conversation needs options
    // or dialogOnly. A shout is a line without dialogOnly, so its row expects showing true and
    // conversation false.
    const Case cases[] = {
        {false, false, false, false, false},
        {true, false, false, true, true},
        {false, true, false, true, false},  // a shout
        {false, true, true, true, true},    // a conversation line
    };
    DialogController* controller = hud->dialogController.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.options << c.dialog << c.dialogOnly);
        controller->ShowingOptions = c.options;
        controller->ShowingDialog = c.dialog;
        controller->ShowingDialogOnly = c.dialogOnly;
        EXPECT_EQ(hud->IsDialogShowing(), c.showing);
        EXPECT_EQ(hud->IsDialogShouting(), c.showing) << "every dialog line counts, not only shouts";
        EXPECT_EQ(hud->IsDialogConverstationShowing(), c.conversation);
    }
}

}  // namespace
