/*
 * These tests send pointer input to the objects of a room and check what follows: items picked up,
 * dialog lines, item combinations and the label on the HUD. Input goes in by two routes. Queued
 * presses and releases pass through the input system over several frames, while ClickAt calls the
 * click handler directly and so leaves out whatever a press would do. Several of the flags
 * involved, such as the two-finger latch, are static, so the tests set or reset them around a
 * click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Cursor.h"
#include "Engine/EngineLog.h"
#include "Engine/InputState.h"
#include "Engine/PointerInput.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Model/ItemsManager.h"
#include "tests/Rooms/RoomFixture.h"

namespace {

using Engine::GameObject;
using Engine::PointerAction;
using Engine::Vector2;

// Used as a position with no room object under it.
constexpr Vector2 kNothingThere{1000, 1000};

class InteractableTest : public RoomTest::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        EnterRoom();
    }

    Vector2 CentreOf(const std::string& name) { return Object(name)->area->Center(); }
    void Tap(const std::string& name) {
        ASSERT_TRUE(Engine::PointerInput::Tap(*Object(name)));
        // Gives the tap a few frames to take effect before the caller checks anything.
        Step(3);
    }
    // A click event with no press before it, at `at`.
    void ClickAt(const std::string& name, Vector2 at) {
        Engine::PointerEventData data;
        data.position = at;
        ObjectNamed(name)->OnPointerClick(data);
    }
    void Queue(PointerAction::Kind kind, int finger, Vector2 at, int framesLater) {
        world().input().QueuePointer({kind, finger, Engine::PointerButton::Touch, at}, framesLater);
    }
    // A one-finger press on `name` held for `frames` frames; the label seen in the frame before the
    // release, and after it.
    std::pair<std::string, std::string> Hold(const std::string& name, int frames) {
        Queue(PointerAction::Kind::Down, 0, CentreOf(name), 0);
        Queue(PointerAction::Kind::Up, 0, CentreOf(name), frames);
        // With 8 frames, this runs offsets 0 to 7, and the release at offset 8 is still waiting
        // when the label is read.
        Step(frames);
        const std::string held = Hud()->MouseText();
        Step(2);
        return {held, Hud()->MouseText()};
    }
    bool Picked(const std::string& item) { return ItemsManager::ContainsItem(item); }
};

TEST_F(InteractableTest, ATapRunsTheBoundOperationAndResetsThePointer) {
    // The cursor starts as something other than the default, so the reset after the tap can be
    // seen.
    Engine::Cursor::SetCursor("Cursors/CursorOver", {0, 0});
    Tap("IronRod");
    EXPECT_TRUE(Picked("IronRod"));
    EXPECT_EQ(Engine::Cursor::state().texture, "Cursors/CursorDefault");
    Tap("Guard");
    EXPECT_TRUE(Dialog().ShowingDialogOnly);
}

TEST_F(InteractableTest, TapsDuringATransitionOrWithActionsOffOrAfterTwoFingersDoNothingAtAll) {
    struct Case {
        const char* name;
        bool* flag;
    };
    // Each case points at a static flag, so one loop can raise it, click and lower it again.
    const Case cases[] = {{"fading out", &HUD::FadingOut},
                          {"actions inactive", &General::ActionsInactive},
                          {"two fingers", &Interactable::multitouch}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tools::ShowSpotlights();
        *c.flag = true;
        Interactable::click = false;
        // A direct click is needed here, because a one-finger press would clear the multitouch
        // flag before the click came.
        ClickAt("IronRod", CentreOf("IronRod"));
        *c.flag = false;
        EXPECT_FALSE(Picked("IronRod"));
        EXPECT_FALSE(Interactable::click);
        EXPECT_TRUE(Tools::showingSpotlights) << "not even the spotlights go";
        Tools::ForceHideSpotlights();
        Step();
    }
}

TEST_F(InteractableTest, ATapHidesTheSpotlightsAndStillActsButNeedsSomethingUnderThePointer) {
    Tools::ShowSpotlights();
    // The spotlights go first and the check for something under the pointer comes after, so this
    // click hides them but does nothing else.
    ClickAt("IronRod", kNothingThere);
    EXPECT_FALSE(Tools::showingSpotlights);
    EXPECT_FALSE(Interactable::click);
    EXPECT_FALSE(Picked("IronRod"));

    Tools::ShowSpotlights();
    Step();
    Tap("IronRod");
    EXPECT_FALSE(Tools::showingSpotlights);
    EXPECT_TRUE(Picked("IronRod"));
}

TEST_F(InteractableTest, WithAnItemSelectedATapUsesItOnTheObjectThroughTheRoom) {
    Select("IronRod");
    Tap("Barrel");
    // The key is the selected item followed by the tapped object, joined by an underscore. A use
    // that works also clears the selection.
    EXPECT_EQ(TestRoomManager::combined, std::vector<std::string>{"IronRod_Barrel"});
    EXPECT_FALSE(Grid()->selectedItem);
    EXPECT_TRUE(Object("Barrel")->Find("Open")->activeSelf());
    EXPECT_EQ(ShoutText(), "") << "the barrel's own operation did not run";

    Select("IronRod");
    Tap("Lamp");
    // A use that does not work ends in a shout, and it clears the selection as well.
    EXPECT_EQ(ShoutText(), "does.not.work");
    EXPECT_FALSE(Grid()->selectedItem);

    Select("IronRod");
    Tap("IronRod");
    EXPECT_TRUE(Grid()->selectedItem) << "its own twin changes nothing";
}

TEST_F(InteractableTest, UsingAnItemInASceneWithoutARoomManagerIsACountedMiss) {
    // This scene has a Crate that can be tapped but no room manager to take the combination, so
    // the use is logged as a miss and the selection stays.
    WriteScene("Bare", R"({"scene": "Bare", "objects": [{"name": "Crate", "area": [600, 400, 100, 100],
        "components": [{"type": "Interactable"}]}]})");
    EnterRoom("Bare");
    Select("IronRod");
    Tap("Crate");
    EXPECT_EQ(world().log().misses().count("room manager Bare"), 1u);
    EXPECT_TRUE(Grid()->selectedItem);
}

TEST_F(InteractableTest, TwoFingersEmptyTheLabelAndLatchUntilAOneFingerPress) {
    Hud()->UpdateMouseText("label");
    Queue(PointerAction::Kind::Down, 0, kNothingThere, 0);
    Queue(PointerAction::Kind::Down, 1, CentreOf("IronRod"), 1);
    Queue(PointerAction::Kind::Up, 1, CentreOf("IronRod"), 2);
    Queue(PointerAction::Kind::Up, 0, kNothingThere, 3);
    // Runs offsets 0 and 1, so the second finger has just gone down and both releases are still to
    // come.
    Step(2);
    EXPECT_TRUE(Interactable::multitouch);
    EXPECT_EQ(Hud()->MouseText(), "");
    Step(10);
    EXPECT_FALSE(Picked("IronRod")) << "the two-finger tap";
    EXPECT_EQ(Hud()->MouseText(), "") << "nor a label";
    // The click comes without a press, so the latch from the two fingers still holds and the item
    // is refused.
    ClickAt("IronRod", CentreOf("IronRod"));
    EXPECT_FALSE(Picked("IronRod")) << "a later tap";

    Tap("IronRod");  // its press has one finger
    EXPECT_FALSE(Interactable::multitouch);
    EXPECT_TRUE(Picked("IronRod"));
}

TEST_F(InteractableTest, OnlyAPressOfAtLeastPointTwoSecondsShowsTheLabelUntilRelease) {
    struct Case {
        int frames;
        bool shown;
    };
    // 6 frames: the release comes in the very frame the label falls due, and wins.
    const Case cases[] = {{4, false}, {5, false}, {6, false}, {8, true}, {30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        auto [held, after] = Hold("Barrel", c.frames);
        EXPECT_EQ(held, c.shown ? Tools::GetString("Barrel") : "");
        EXPECT_EQ(after, "");
        // The extra frames would show a label that came up late, after a press that was already
        // over.
        Step(10);
        EXPECT_EQ(Hud()->MouseText(), "");
    }
}

TEST_F(InteractableTest, TheLabelNamesTheObjectOrTheUseOfTheSelectedItem) {
    struct Case {
        const char* selected;  // null: none
        const char* target;
        std::string label;
    };
    // The barrel is labelled by its object name, the lamp by a string key of its own. With an item
    // selected the label names item and target, except when both are the same, where the item is
    // named once.
    const Case cases[] = {
        {nullptr, "Barrel", Tools::GetString("Barrel")},
        {nullptr, "Lamp", Tools::GetString("lamp.name")},
        {"IronRod", "Barrel", Tools::GetString("use_in_other", {Tools::GetString("IronRod"), Tools::GetString("Barrel")})},
        {"IronRod", "Lamp", Tools::GetString("use_in_other", {Tools::GetString("IronRod"), Tools::GetString("lamp.name")})},
        {"IronRod", "IronRod", Tools::GetString("use_in", {Tools::GetString("IronRod")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected ? c.selected : "none") + " on " + c.target);
        if (c.selected) Select(c.selected);
        EXPECT_EQ(Hold(c.target, 8).first, c.label);
        // Clears the selection so that it does not carry over into the next case.
        Grid()->selectedItem = nullptr;
    }
}

TEST_F(InteractableTest, AConversationOnScreenTakesTheTapAndAShoutTakesThePress) {
    Dialog().ShowDialog("guard.hello");
    RunSeconds(0.3f);  // past the guard that keeps a hasty tap from skipping the line
    ClickAt("IronRod", CentreOf("IronRod"));
    EXPECT_FALSE(Dialog().ShowingDialog) << "advanced";
    EXPECT_FALSE(Picked("IronRod")) << "and nothing more";
    // The click counts as handled although the object under it did nothing, unlike the refused
    // clicks above, which leave this flag false.
    EXPECT_TRUE(Interactable::click);

    Dialog().ShowOptions("guard.options");
    ClickAt("IronRod", CentreOf("IronRod"));
    EXPECT_FALSE(Dialog().ShowingOptions);
    EXPECT_FALSE(Picked("IronRod"));

    Dialog().Kill();  // the farewell that leaving the menu started, and its click catcher
    RunSeconds(0.3f);  // the tap guard counts from that farewell's line
    Dialog().Shout("hello");
    Queue(PointerAction::Kind::Down, 0, CentreOf("Lamp"), 0);
    Queue(PointerAction::Kind::Up, 0, CentreOf("Lamp"), 8);
    Step();
    EXPECT_FALSE(Dialog().Shouting) << "the press advanced it";
    // With the frame before it this makes 8 frames of holding, so the press that ended the shout
    // still brings up the label.
    Step(7);
    EXPECT_EQ(Hud()->MouseText(), Tools::GetString("lamp.name"));
    // Lets the queued release through before the test ends.
    Step(2);
}

}  // namespace
