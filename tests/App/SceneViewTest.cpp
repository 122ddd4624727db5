/*
 * Checks what the text view of a scene lists and that names typed by a player reach the same
 * objects the view shows. Each test writes a small scene as JSON, loads it into the fixture's
 * world and compares the lines of a SceneView, or runs commands through a CommandInterpreter built
 * on that world. ViewThing objects write the clicks and drops they get into the shared Events()
 * list, so a test can tell which object was really hit. That list has to be cleared before each
 * step that compares it whole. Areas are given as x, y, width and height on a screen of 1920 by
 * 1080.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../Engine/WorldFixture.h"
#include "App/CommandInterpreter.h"
#include "App/SceneView.h"
#include "App/TapPoint.h"
#include "Engine/EventSystem.h"
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/PointerHandlers.h"
#include "Engine/SkeletonAnimation.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Text.h"
#include "Engine/TypeRegistry.h"

namespace {

using EngineTest::Contains;
using EngineTest::Events;

// A scene object that takes taps, drags and drops, and records them.
class ViewThing : public Engine::Behaviour,
                  public Engine::IPointerClickHandler,
                  public Engine::IDragHandler,
                  public Engine::IDropHandler {
public:
    // The object's own name leads the entry, so a click that lands on a covering object is told
    // apart from one on the target.
    void OnPointerClick(Engine::PointerEventData&) override { Events().push_back(name() + ":click"); }
    // Leaves no entry, so a drag shows in Events() by its drop alone and the expected lists stay
    // at one entry for each gesture.
    void OnDrag(Engine::PointerEventData&) override {}
    // The receiver comes first and the dragged object last: dropping the crate on the shelf gives
    // "Shelf:drop:Crate". It counts on pointerDrag being set for every drop.
    void OnDrop(Engine::PointerEventData& d) override { Events().push_back(name() + ":drop:" + d.pointerDrag->name()); }
};
// Registration lets the scene texts below name this class as a component "type".
ENGINE_REGISTER_COMPONENT(ViewThing);

// A world with one room of ViewThings loaded, and the events cleared.
class ViewRoomFixture : public EngineTest::WorldFixture {
protected:
    // A failed ASSERT returns from this helper and not from its caller. Called from SetUp it still
    // keeps the test body from running; called from a test, the lines after the call go on.
    void LoadRoom(const std::string& name, const std::string& json) {
        Events().clear();
        WriteScene(name, json);
        ASSERT_TRUE(world().LoadSceneNow(name)) << ErrorText();
    }
};

class SceneViewTest : public ViewRoomFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The positions matter to the tests. Door spans x 200 to 300 and Cover 250 to 350, so the
        // door's right half is covered and its left half is free. Crate and Shelf lie clear of
        // both. Offstage starts at y 1200, past the screen's 1080, and Loose has no area at all.
        LoadRoom("Room", R"({"scene": "Room", "objects": [
          {"name": "Crate", "area": [0, 0, 100, 100], "components": [
            {"type": "SpriteRenderer", "sprite": "crate"}, {"type": "ViewThing"}]},
          {"name": "Door", "area": [200, 0, 100, 100], "components": [{"type": "ViewThing"}]},
          {"name": "Shelf", "area": [400, 0, 100, 100], "components": [{"type": "ViewThing"}]},
          {"name": "Shadow", "components": [{"type": "SpriteRenderer", "sprite": "shadow", "color": [0, 0, 0, 0]}]},
          {"name": "Loose", "components": [{"type": "ViewThing"}]},
          {"name": "Offstage", "area": [0, 1200, 100, 100], "components": [{"type": "ViewThing"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Title", "components": [{"type": "Text", "text": "Welcome"}]},
            {"name": "Faded", "components": [{"type": "CanvasGroup", "alpha": 0}], "children": [
              {"name": "Note", "components": [{"type": "Text", "text": "secret"}]},
              {"name": "Key", "components": [{"type": "Image", "sprite": "key"}]}]},
            {"name": "Badge", "components": [{"type": "Image", "sprite": "star", "overrideSprite": "star_lit"}]},
            {"name": "Plain", "components": [{"type": "Image"}]},
            {"name": "Cover", "area": [250, 0, 100, 100], "components": [{"type": "Image"}, {"type": "ViewThing"}]},
            {"name": "Catcher", "area": [0, 0, 1920, 1080], "components": [{"type": "Image", "enabled": false}, {"type": "ViewThing"}]},
            {"name": "Ok", "components": [{"type": "Button"}]},
            {"name": "Locked", "components": [{"type": "CanvasGroup", "interactable": false}], "children": [
              {"name": "Go", "components": [{"type": "Button"}]}]},
            {"name": "Music", "components": [{"type": "Slider", "value": 0.5}]},
            {"name": "Frozen", "components": [{"type": "Toggle", "isOn": true}]},
            {"name": "Res", "components": [{"type": "Dropdown", "options": ["A", "B"], "value": 1}]},
            {"name": "Gone", "active": false, "components": [{"type": "Text", "text": "gone"}]}]}]})");
    }
};

// Not listed: "Offstage" (its area lies below the screen, as a shut panel's slots do),
// "Catcher" (its switched-off image lets taps through), the faded-out "Shadow" and what the
// faded group holds. Each object once: the crate is a tap, not also a sprite.
TEST_F(SceneViewTest, LookListsTheControlsTextsAndSpritesThePlayerSees) {
    // The whole list is compared, so order and absence count too. Badge and Plain, pictures with
    // nothing to tap or to tell, get no line. Go is off through the group it sits in, not by a
    // setting of its own, and the slider's range is shown though the scene gives only its value.
    EXPECT_EQ(App::SceneView::Describe(world()), (std::vector<std::string>{
                                                     "scene: Room",
                                                     "tap: Crate",
                                                     "tap: Door",
                                                     "tap: Shelf",
                                                     "tap: Loose",
                                                     "tap: Cover",
                                                     "button: Ok",
                                                     "button (off): Go",
                                                     "slider: Music = 0.5 (0 to 1)",
                                                     "toggle: Frozen = on",
                                                     "dropdown: Res = 1 \"B\" (options \"A\", \"B\")",
                                                     "text: Title: Welcome",
                                                 }));
}

TEST_F(SceneViewTest, LookTellsAPartlyFilledBarAndWhatASkeletonsSlotsShow) {
    // The slot "Empty" has nothing attached and must leave no trace: the line expected below ends
    // after the one slot that shows something.
    WriteTemplate("Spine/Tapes", R"({"skeleton": "Tapes", "animations": {"static": {"duration": 1}},
      "slots": {"Mid": {"attachment": "Tape1", "attachments": ["Tape1", "Tape2_lock"]}, "Empty": {}}})");
    WriteScene("Shelf", R"({"scene": "Shelf", "objects": [
      {"name": "Tapes", "components": [{"type": "SkeletonAnimation", "skeletonData": "Spine/Tapes"}]},
      {"name": "Hidden", "components": [{"type": "SkeletonAnimation", "skeletonData": "Spine/Tapes", "color": [1, 1, 1, 0]}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Bar", "components": [{"type": "Image", "sprite": "bar", "fillAmount": 0.25}]},
        {"name": "Full", "components": [{"type": "Image", "sprite": "bar"}]}]}]})");
    ASSERT_TRUE(world().LoadSceneNow("Shelf")) << ErrorText();
    auto* tapes = Engine::GameObject::FindGlobal("Tapes")->GetComponent<Engine::SkeletonAnimation>();
    // Changes the slot after loading, so a view that read the skeleton's template and not its
    // present state would still say Tape1.
    tapes->SetAttachment("Mid", "Tape2_lock");
    const auto lines = App::SceneView::Describe(world());
    // Compares whole lines, so an extra slot or another percentage fails; a fillAmount of 0.25 has
    // to read exactly "filled 25%".
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    EXPECT_TRUE(has("see: Tapes = Mid=Tape2_lock")) << all;
    EXPECT_TRUE(has("see: Bar = filled 25%")) << all;
    // A full bar tells nothing more than its picture; a hidden skeleton shows nothing.
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("Full"), std::string::npos) << l;
        EXPECT_EQ(l.find("Hidden"), std::string::npos) << l;
    }
}

// Tells two kinds of failure apart. A command that is badly formed or given an unfit value is not
// ok; one that names something absent, or an object the gesture cannot use, is ok with a message
// that says so.
TEST_F(SceneViewTest, DragTapAndSetCommandsActAsThePlayerWould) {
    App::CommandInterpreter cmd(world());
    struct Case {
        const char* line;
        bool ok;
        const char* said;  // in the message
        std::vector<std::string> events;
    };
    // Res has two options, numbered 0 and 1. "set Res A" picks the first by its text, while "set
    // Res 2" is neither an option's text nor a number in range and is turned down.
    const Case cases[] = {
        {"drag Crate to Shelf", true, "", {"Shelf:drop:Crate"}},
        // Half of the door lies under "Cover": the gesture starts on the other half.
        {"drag Door to Crate", true, "", {"Crate:drop:Door"}},
        {"drag Crate Door", false, "drag OBJECT to OBJECT", {}},
        {"drag Crate to Ghost", true, "there is no \"Ghost\"", {}},
        {"drag Loose to Door", true, "\"Loose\" has no area", {}},
        {"tap Door", true, "", {"Door:click"}},
        {"tap Crate", true, "", {"Crate:click"}},
        {"set Music 0.25", true, "", {}},
        {"set Music loud", false, "takes a number", {}},
        {"set Frozen off", true, "", {}},
        {"set Res A", true, "", {}},
        {"set Res 2", false, "one of its options", {}},
        {"set Go 1", true, "no slider, toggle or drop-down \"Go\"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The events start empty for each case, but the scene does not start over: what one case
        // sets is still set in the next.
        Events().clear();
        auto result = cmd.Execute(c.line);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_TRUE(Contains(result.message, c.said));
        EXPECT_EQ(Events(), c.events);
    }
    // Read after all the cases, so it also shows that the refused values changed nothing: Music
    // stays at 0.25 after "loud", and Res stays at 0 after "2".
    const auto look = App::SceneView::Describe(world());
    for (const char* line : {"slider: Music = 0.25 (0 to 1)", "toggle: Frozen = off", "dropdown: Res = 0 \"A\" (options \"A\", \"B\")"})
        EXPECT_NE(std::find(look.begin(), look.end(), line), look.end()) << line;
}

// The explorer keeps its capture's view for the next command: it stands for the world only until
// a frame runs or that command ends, and lookups after either see the world as it is.
TEST_F(SceneViewTest, AKeptViewServesLookupsOnlyUntilAFrameRunsOrTheCommandEnds) {
    App::CommandInterpreter cmd(world());
    Engine::GameObject* door = Engine::GameObject::FindGlobal("Door");
    ASSERT_NE(door, nullptr);
    std::string error;
    cmd.KeepView(App::SceneView::Of(world()));
    // The switch is made behind the kept view's back, without a frame, so the view and the world
    // now disagree and each lookup tells which of them it used.
    door->SetActive(false);
    EXPECT_EQ(cmd.Resolve("Door", error), door) << "no frame ran: the kept view still stands";
    // Running a frame is what ends the kept view's use; the same lookup now finds the door
    // switched off.
    Step();
    EXPECT_EQ(cmd.Resolve("Door", error), nullptr) << "a frame ran: the view is made again";

    // The door has to be on again before the new view is taken, or that view would lack it and the
    // last check would pass for the wrong reason.
    door->SetActive(true);
    cmd.KeepView(App::SceneView::Of(world()));
    door->SetActive(false);
    cmd.Execute("tap Ghost");  // finds nothing and runs no frame; the kept view goes with it
    EXPECT_EQ(cmd.Resolve("Door", error), nullptr) << "the command the view was kept for ended";
}

// A tap point is looked for once within a batch of rays; the next batch sees what moved between.
TEST_F(SceneViewTest, ATapPointFoundInOneBatchOfRaysIsLookedForAgainInTheNext) {
    Engine::GameObject* shelf = Engine::GameObject::FindGlobal("Shelf");
    Engine::GameObject* cover = Engine::GameObject::FindGlobal("Canvas/Cover");
    ASSERT_TRUE(shelf && cover);
    {
        // Both lookups fall into one batch while the shelf is free, so the second must give a
        // point as the first did.
        const Engine::EventSystem::Batch rays(world().eventSystem());
        EXPECT_TRUE(App::TapPoint::Of(*shelf).point);
        EXPECT_TRUE(App::TapPoint::Of(*shelf).point);
    }
    // Cover moves from x 250 to x 400 and now matches the shelf's area exactly, which leaves no
    // free spot to tap.
    cover->area = Engine::Rect{400, 0, 100, 100};  // over the whole shelf
    const Engine::EventSystem::Batch rays(world().eventSystem());
    // With no point to give, the result names what is in the way, which is what a message to the
    // player can be made from.
    const App::TapPoint::Found found = App::TapPoint::Of(*shelf);
    EXPECT_FALSE(found.point);
    EXPECT_EQ(found.covers, std::vector<Engine::GameObject*>{cover});
}

// A room under a full-screen window, with a crate wholly covered by a box, a faded-out thing
// and two barrels of one name.
class CoveredViewTest : public ViewRoomFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Box spans 0 to 200 both ways and holds all of Crate's 0 to 100. Sign shows the text
        // "Box", which is also another object's name. Modal must stay the last root object, since
        // other tests reach it through back() to switch it on.
        LoadRoom("Covered", R"({"scene": "Covered", "objects": [
          {"name": "Crate", "area": [0, 0, 100, 100], "components": [{"type": "ViewThing"}]},
          {"name": "Box", "area": [0, 0, 200, 200], "components": [{"type": "SpriteRenderer", "sprite": "box", "sortingOrder": 2}, {"type": "ViewThing"}]},
          {"name": "Faded", "area": [400, 0, 100, 100], "components": [
            {"type": "SpriteRenderer", "sprite": "faded", "color": [1, 1, 1, 0]}, {"type": "ViewThing"}]},
          {"name": "Items", "children": [{"name": "Barrel", "area": [600, 0, 100, 100], "components": [{"type": "ViewThing"}]}]},
          {"name": "Scenery", "children": [{"name": "Barrel", "components": [{"type": "SpriteRenderer", "sprite": "barrel"}]}]},
          {"name": "Bell", "components": [{"type": "ViewThing"}]},
          {"name": "Sign", "area": [800, 0, 100, 100], "components": [{"type": "Text", "text": "Box"}, {"type": "ViewThing"}]},
          {"name": "Modal", "active": false, "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
            {"name": "Panel", "area": [0, 0, 1920, 1080], "components": [{"type": "Image"}], "children": [
              {"name": "Body", "components": [{"type": "Text", "text": "Are you sure?"}]},
              {"name": "Yes", "area": [800, 400, 200, 100], "components": [{"type": "Image"}, {"type": "Button"}], "children": [
                {"name": "Label", "components": [{"type": "Text", "text": "Yes"}]}]}]}]}]})");
    }
};

TEST_F(CoveredViewTest, CoveredFadedAndShadowedThingsAreAbsentAndSharedNamesAreToldApart) {
    const App::SceneView view = App::SceneView::Of(world());
    // A display text that differs from the name comes first with the name in brackets, hence "Box
    // [Sign]" next to the plain "Box". The two barrels are listed by path because the bare name
    // would fit both.
    EXPECT_EQ(view.RoomLines(), (std::vector<std::string>{"scene: Covered", "tap: Box", "tap: Items/Barrel", "tap: Bell",
                                                           "tap: Box [Sign]", "see: Scenery/Barrel"}));
    EXPECT_TRUE(view.window.empty());
    EXPECT_FALSE(view.Shows("Crate"));
    EXPECT_FALSE(view.Shows("Faded"));
    EXPECT_TRUE(view.Shows("Barrel"));
    // The second argument narrows the search to things that take taps. Without it "Barrel" fits
    // two entries and is an error; with it only Items/Barrel is left, as the one in Scenery is
    // just a picture.
    EXPECT_TRUE(Contains(view.Find("Barrel", false).error, "ambiguous: it could be Items/Barrel or Scenery/Barrel"));
    ASSERT_NE(view.Find("Barrel", true).entry, nullptr);
    EXPECT_EQ(view.Find("Barrel", true).entry->path, "Items/Barrel");
    ASSERT_NE(view.Find("Items/Barrel", false).entry, nullptr);
    EXPECT_EQ(view.Find("Items/Barrel", false).entry->object->parent()->name(), "Items");

    App::CommandInterpreter cmd(world());
    struct Case {
        const char* line;
        bool ok, refused;
        const char* said;
        std::vector<std::string> events;
    };
    // A covered target is refused outright, and no event may reach the object on top. "sign"
    // misses because object names are matched in exact case, and what the sign displays is "Box".
    const Case cases[] = {
        {"tap Crate", false, true, "\"Crate\" is covered by \"Box\"", {}},  // never the box instead
        {"drag Box to Crate", false, true, "\"Crate\" is covered by \"Box\"", {}},
        // Only one of the two barrels takes taps: the name is clear to a tap.
        {"tap Barrel", true, false, "", {"Barrel:click"}},
        {"tap Items/Barrel", true, false, "", {"Barrel:click"}},
        {"tap Box", true, false, "", {"Box:click"}},  // a name before another's display text
        {"tap sign", true, false, "there is no \"sign\"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Cleared for each case so that a tap which is refused can be seen to have reached
        // nothing.
        Events().clear();
        auto result = cmd.Execute(c.line);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.refused, c.refused);
        EXPECT_TRUE(Contains(result.message, c.said));
        EXPECT_EQ(Events(), c.events);
    }
}

// A lookup that makes only the entries a name could fit gives what the whole view gives: names
// and paths, shared names told apart, display texts (also one that other objects' names end
// with), a covered object, no object at all; with the window open and shut.
TEST_F(CoveredViewTest, ALookupByNameAloneFindsWhatTheWholeViewFinds) {
    Engine::GameObject* sign = Engine::GameObject::FindGlobal("Sign");
    ASSERT_NE(sign, nullptr);
    for (const char* signSays : {"Box", "Barrel"})
        for (const bool window : {false, true}) {
            // With "Barrel" on the sign, its text equals the name that two objects share, so the
            // narrow lookup has to weigh texts and names together as the full view does.
            sign->GetComponent<Engine::Text>()->text = signSays;
            world().LoadedScenes().front()->GetRootGameObjects().back()->SetActive(window);
            // The odd forms are the end of a name, a leading slash, a trailing slash and an empty
            // text. They are here for agreement between the two lookups; the test does not say
            // what either should answer.
            for (const char* name : {"Box", "box", "Sign", "sign", "Barrel", "barrel", "Items/Barrel", "Scenery/Barrel", "rrel",
                                     "/Items/Barrel", "Crate", "Yes", "Panel/Yes", "Label", "Ghost", "Items/", ""}) {
                SCOPED_TRACE(std::string(name) + ", the sign says " + signSays + (window ? ", under the window" : ""));
                std::string wholeError, fewError;
                Engine::GameObject* whole = App::SceneView::Of(world()).Resolve(name, wholeError);
                // Both the object and the wording of the error must agree, so a player cannot tell
                // which of the two lookups ran.
                EXPECT_EQ(App::SceneView::ResolveIn(world(), name, fewError), whole);
                EXPECT_EQ(fewError, wholeError);
            }
        }
}

TEST_F(CoveredViewTest, UnderAFullScreenWindowOnlyTheWindowAndWhatIsAboveItShow) {
    // Modal is the last root object of the scene and is loaded switched off.
    world().LoadedScenes().front()->GetRootGameObjects().back()->SetActive(true);
    const App::SceneView view = App::SceneView::Of(world());
    EXPECT_EQ(view.window, "Modal");
    // The room keeps its heading and loses every object, since the panel fills the screen. The
    // button's text equals its name, so no bracketed name follows it.
    EXPECT_EQ(view.RoomLines(), (std::vector<std::string>{"scene: Covered"}));
    EXPECT_EQ(view.WindowLines(), (std::vector<std::string>{"window: Modal", "  text: Body: Are you sure?",
                                                             "  button: Yes"}));
    App::CommandInterpreter cmd(world());
    for (const char* covered : {"Items/Barrel", "Bell"}) {  // with an area and without
        auto result = cmd.Execute(std::string("tap ") + covered);
        EXPECT_TRUE(result.refused) << covered;
        EXPECT_TRUE(Contains(result.message, "\"" + std::string(covered) + "\" is covered by the window \"Modal\"")) << result.message;
    }
    // Neither refused tap may have reached the thing behind the window.
    EXPECT_EQ(Events(), std::vector<std::string>{});
    EXPECT_TRUE(cmd.Execute("expect window Modal").ok);
    EXPECT_TRUE(Contains(cmd.Execute("expect no window").message, "\"Modal\" is open"));
    EXPECT_TRUE(cmd.Execute("expect absent Crate").ok);
    // Texts are matched in any case and by a part. The failing search after it lists every text in
    // sight, the button's label included, so a script's author can see what to write.
    EXPECT_TRUE(cmd.Execute("expect text are you SURE").ok);
    EXPECT_TRUE(Contains(cmd.Execute("expect text goodbye").message, "the texts are: \"Are you sure?\", \"Yes\""));
    EXPECT_TRUE(Contains(cmd.Execute("expect absent Yes").message, "it shows: Yes"));
}

// Two equal figures apart are two texts; a copy drawn at about the same place is a drop shadow.
// Markup shows as the words alone, and `expect text` reads them so.
TEST_F(ViewRoomFixture, ShadowsAreCopiesAtAboutTheSamePlaceAndMarkupIsNotShown) {
    // TitleShadow lies 2 units from Title in each direction and counts as its shadow; Days and
    // Minutes show the same "01" but lie 600 apart and are both kept.
    LoadRoom("Clock", R"({"scene": "Clock", "objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "TitleShadow", "position": [962, 738], "components": [{"type": "Text", "text": "Soon"}]},
        {"name": "Title", "position": [960, 740], "components": [{"type": "Text", "text": "Soon"}]},
        {"name": "Days", "position": [510, 600], "components": [{"type": "Text", "text": "01"}]},
        {"name": "Minutes", "position": [1110, 600], "components": [{"type": "Text", "text": "01"}]},
        {"name": "Hint", "position": [960, 300], "components": [{"type": "Text", "text": "<B>OPEN</B> the <color=#AE0103>barrel</color>"}]}]}]})");
    // Describe gives the text as the scene holds it, markup and all; it is the interpreter's View
    // below that turns markup into plain words or terminal attributes.
    EXPECT_EQ(App::SceneView::Describe(world()),
              (std::vector<std::string>{"scene: Clock", "text: Title: Soon", "text: Days: 01", "text: Minutes: 01",
                                        "text: Hint: <B>OPEN</B> the <color=#AE0103>barrel</color>"}));
    App::CommandInterpreter cmd(world());
    const auto look = cmd.View();
    EXPECT_NE(std::find(look.begin(), look.end(), "text: Hint: OPEN the barrel"), look.end());
    EXPECT_TRUE(cmd.Execute("expect text open the barrel").ok);
    EXPECT_TRUE(cmd.Execute("expect reads Hint \"OPEN the barrel\"").ok);
    // With attributes on, bold becomes an escape sequence while the colour tag is still dropped,
    // as it has no terminal form here.
    cmd.SetTextAttributes(true);
    const auto styled = cmd.View();
    EXPECT_NE(std::find(styled.begin(), styled.end(), "text: Hint: \x1b[1mOPEN\x1b[22m the barrel"), styled.end());
}

// A loop that plays by itself (the scene tags it "Ambient": a fire's frames fading into one
// another, one switched on as the last goes) shows as the loop, once and the same whichever frame
// shows; numbered sprites of no loop (a clock's hours, one shown at a time) are listed as they are.
TEST_F(ViewRoomFixture, ALoopIsListedOnceAsWhatItIsWhicheverFrameShows) {
    // At the start Fire1 is fully shown, Fire2 is on but transparent, and Fire3 is both switched
    // off and transparent. The tag sits on their parent, whose name is the one to be listed.
    LoadRoom("Cabin", R"({"scene": "Cabin", "objects": [
      {"name": "Fireplace", "area": [300, 600, 300, 400], "components": [{"type": "ViewThing"}], "children": [
        {"name": "Fire", "tag": "Ambient", "children": [
          {"name": "Fire1", "components": [{"type": "SpriteRenderer", "sprite": "fire1"}]},
          {"name": "Fire2", "components": [{"type": "SpriteRenderer", "sprite": "fire2", "color": [1, 1, 1, 0]}]},
          {"name": "Fire3", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "fire3", "color": [1, 1, 1, 0]}]}]}]},
      {"name": "Clocks", "children": [
        {"name": "Clock1", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "clock1"}]},
        {"name": "Clock2", "components": [{"type": "SpriteRenderer", "sprite": "clock2"}]}]}]})");
    // One list serves for every moment below: "Fire" stands in for its frames, while Clock2
    // appears under its own name because its parent has no such tag.
    const std::vector<std::string> lines{"scene: Cabin", "tap: Fireplace", "see: Fire", "see: Clock2"};
    Engine::GameObject* fire = Engine::GameObject::FindGlobal("Fireplace/Fire");
    ASSERT_NE(fire, nullptr);
    auto frame = [&](const char* name) { return fire->Find(name); };  // found switched off too
    // Returns a reference, so the moments can write the frame's transparency through it.
    auto alpha = [&](const char* name) -> float& { return frame(name)->GetComponent<Engine::SpriteRenderer>()->color.a; };
    struct Moment {
        const char* what;
        std::function<void()> change;
    };
    // The moments build on each other and must run in this order: the third frame, for one, is
    // switched on in the fourth moment and becomes visible in the fifth.
    const Moment moments[] = {
        {"the first frame", [] {}},
        {"halfway into the second", [&] { alpha("Fire1") = 0.5f, alpha("Fire2") = 0.5f; }},
        {"the second", [&] { alpha("Fire1") = 0.0f, alpha("Fire2") = 1.0f; }},
        {"the third switched on for its turn", [&] { frame("Fire1")->SetActive(false), frame("Fire3")->SetActive(true); }},
        {"the third", [&] { alpha("Fire2") = 0.0f, alpha("Fire3") = 1.0f; }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        m.change();
        // A new view is taken after each change, as an earlier one would not show the new frame.
        const App::SceneView view = App::SceneView::Of(world());
        EXPECT_EQ(view.RoomLines(), lines);
        ASSERT_NE(view.Find("Fire", false).entry, nullptr);
        // The name leads to the tagged parent and never to the frame that happens to show, so a
        // script can go on using it as the fire burns.
        EXPECT_EQ(view.Find("Fire", false).entry->object.Get(), fire);
        std::string error;
        EXPECT_EQ(App::SceneView::ResolveIn(world(), "Fire", error), fire) << error;
    }
}

// Two controls of the open window with one name and one text (a recorder's close and its
// tuner's drawn over it) are one to the player: the front one is listed and taken by the name
// and the text; each still answers to its path.
TEST_F(ViewRoomFixture, AWindowsTwoControlsOfOneNameAndTextAreOneAndEachPathStillResolves) {
    // The two close buttons do not overlap: one spans x 1740 to 1860, the other 1280 to 1400.
    // Neither is hidden by the other, so it is their equal name and text that makes them one in
    // the list.
    LoadRoom("Desk", R"({"scene": "Desk", "objects": [
      {"name": "Recorder", "components": [{"type": "Canvas", "sortingOrder": 9}], "children": [
        {"name": "Panel", "area": [0, 0, 1920, 1080], "components": [{"type": "Image"}], "children": [
          {"name": "Play", "area": [800, 800, 100, 80], "components": [{"type": "Image"}, {"type": "Button"}]},
          {"name": "CloseButton", "area": [1740, 920, 120, 120], "components": [{"type": "Image"}, {"type": "Button"}],
           "children": [{"name": "Label", "components": [{"type": "Text", "text": "Close"}]}]},
          {"name": "Content", "children": [
            {"name": "CloseButton", "area": [1280, 700, 120, 120], "components": [{"type": "Image"}, {"type": "Button"}],
             "children": [{"name": "Label", "components": [{"type": "Text", "text": "Close"}]}]}]}]}]}]})");
    Engine::GameObject* back = Engine::GameObject::FindGlobal("Recorder/Panel/CloseButton");
    Engine::GameObject* front = Engine::GameObject::FindGlobal("Recorder/Panel/Content/CloseButton");
    ASSERT_TRUE(back && front);
    const App::SceneView view = App::SceneView::Of(world());
    // The shared name is listed once, with its text in front. Nothing is told apart by path here,
    // unlike two room objects of one name.
    EXPECT_EQ(view.WindowLines(), (std::vector<std::string>{"window: Recorder", "  button: Play", "  button: Close [CloseButton]"}));
    // A path may be given by its last parts. "Panel/CloseButton" fits the back button alone, as
    // the front one has Content between Panel and itself.
    const std::pair<const char*, Engine::GameObject*> cases[] = {
        {"CloseButton", front}, {"Close", front}, {"close", front}, {"Content/CloseButton", front},
        {"Panel/CloseButton", back}, {"Recorder/Panel/CloseButton", back},
    };
    for (const auto& [name, object] : cases) {
        SCOPED_TRACE(name);
        std::string wholeError, fewError;
        // The full view and the lookup by name must agree, and the error has to stay empty: two
        // matches count as settled here, not as an ambiguous name.
        EXPECT_EQ(view.Resolve(name, wholeError), object);
        EXPECT_EQ(wholeError, "");
        EXPECT_EQ(App::SceneView::ResolveIn(world(), name, fewError), object);
        EXPECT_EQ(fewError, "");
        EXPECT_TRUE(view.Shows(name));
    }
}

}  // namespace
