#include <algorithm>
#include <string>
#include <vector>

#include "../Engine/WorldFixture.h"
#include "App/CommandInterpreter.h"
#include "App/SceneView.h"
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/PointerHandlers.h"
#include "Engine/SkeletonAnimation.h"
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
    void OnPointerClick(Engine::PointerEventData&) override { Events().push_back(name() + ":click"); }
    void OnDrag(Engine::PointerEventData&) override {}
    void OnDrop(Engine::PointerEventData& d) override { Events().push_back(name() + ":drop:" + d.pointerDrag->name()); }
};
ENGINE_REGISTER_COMPONENT(ViewThing);

class SceneViewTest : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Events().clear();
        WriteScene("Room", R"({"scene": "Room", "objects": [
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
        ASSERT_TRUE(world().LoadSceneNow("Room")) << ErrorText();
    }
};

// Not listed: "Offstage" (its area lies below the screen, as a shut panel's slots do) and
// "Catcher" (its switched-off image lets taps through).
TEST_F(SceneViewTest, LookListsTheControlsTextsImagesAndSpritesThePlayerSees) {
    EXPECT_EQ(App::SceneView::Describe(world()), (std::vector<std::string>{
                                                     "scene: Room",
                                                     "tap: Crate",
                                                     "sprite: Crate: crate",
                                                     "tap: Door",
                                                     "tap: Shelf",
                                                     "tap: Loose",
                                                     "text: Title: Welcome",
                                                     "image: Badge: star_lit",
                                                     "tap: Cover",
                                                     "button: Ok",
                                                     "button (off): Go",
                                                     "slider: Music = 0.5 (0 to 1)",
                                                     "toggle: Frozen = on",
                                                     "dropdown: Res = 1 \"B\" (options \"A\", \"B\")",
                                                 }));
}

TEST_F(SceneViewTest, LookTellsAPartlyFilledBarAndWhatASkeletonsSlotsShow) {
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
    tapes->SetAttachment("Mid", "Tape2_lock");
    const auto lines = App::SceneView::Describe(world());
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("skeleton: Tapes: Mid=Tape2_lock"));
    EXPECT_TRUE(has("image: Bar: bar (filled 25%)"));
    EXPECT_TRUE(has("image: Full: bar"));
    for (const auto& l : lines) EXPECT_EQ(l.find("Hidden"), std::string::npos) << l;
}

TEST_F(SceneViewTest, DragTapAndSetCommandsActAsThePlayerWould) {
    App::CommandInterpreter cmd(world());
    struct Case {
        const char* line;
        bool ok;
        const char* said;  // in the message
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"drag Crate to Shelf", true, "", {"Shelf:drop:Crate"}},
        {"drag Door to Crate", true, "\"Door\" is covered by \"Cover\"", {"Crate:drop:Cover"}},
        {"drag Crate Door", false, "drag OBJECT to OBJECT", {}},
        {"drag Crate to Ghost", true, "there is no \"Ghost\"", {}},
        {"drag Loose to Door", true, "\"Loose\" has no area", {}},
        {"tap Door", true, "\"Door\" is covered by \"Cover\"", {"Cover:click"}},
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
        Events().clear();
        auto result = cmd.Execute(c.line);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_TRUE(Contains(result.message, c.said));
        EXPECT_EQ(Events(), c.events);
    }
    const auto look = App::SceneView::Describe(world());
    for (const char* line : {"slider: Music = 0.25 (0 to 1)", "toggle: Frozen = off", "dropdown: Res = 0 \"A\" (options \"A\", \"B\")"})
        EXPECT_NE(std::find(look.begin(), look.end(), line), look.end()) << line;
}

}  // namespace
