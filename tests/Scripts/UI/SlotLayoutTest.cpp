#include <optional>
#include <string>

#include "../../Engine/WorldFixture.h"
#include "Engine/GameObject.h"
#include "Scripts/UI/SlotLayout.h"

namespace {

// A panel of three slots, two to a row, in a frame that can slide.
class SlotLayoutTest : public EngineTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        WriteScene("Slots", R"({"scene": "Slots", "objects": [
          {"name": "Frame", "position": [100, 500], "children": [
            {"name": "Panel", "components": [
              {"type": "SlotLayout", "start": [0, 0], "cell": [50, 60], "hitSize": [40, 40], "columns": 2}],
             "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]}]})");
        ASSERT_TRUE(world().LoadSceneNow("Slots")) << ErrorText();
        Step();
    }
    static std::optional<Engine::Rect> AreaOf(const std::string& path) {
        return Engine::GameObject::FindGlobal(path)->area;
    }
    static void ExpectAt(const std::string& path, float x, float y) {
        SCOPED_TRACE(path);
        const auto area = AreaOf(path);
        ASSERT_TRUE(area);
        EXPECT_FLOAT_EQ(area->x, x - 20);
        EXPECT_FLOAT_EQ(area->y, y - 20);
        EXPECT_FLOAT_EQ(area->width, 40);
    }
};

// The areas are kept from frame to frame while nothing moves, and follow whatever does: a
// parent sliding, a slot shut, an area changed by someone else.
TEST_F(SlotLayoutTest, AreasFollowWhatMovesFromFrameToFrame) {
    ExpectAt("Frame/Panel/A", 100, 500);
    ExpectAt("Frame/Panel/B", 150, 500);
    ExpectAt("Frame/Panel/C", 100, 440);
    Step();
    ExpectAt("Frame/Panel/C", 100, 440);

    Engine::GameObject::FindGlobal("Frame")->transform().localPosition.x += 1000;
    Step();
    ExpectAt("Frame/Panel/A", 1100, 500);
    ExpectAt("Frame/Panel/C", 1100, 440);

    Engine::GameObject::FindGlobal("Frame/Panel")->transform().localScale = {2, 2, 1};
    Step();
    ExpectAt("Frame/Panel/B", 1200, 500);

    Engine::GameObject::FindGlobal("Frame/Panel/A")->SetActive(false);
    Step();
    ExpectAt("Frame/Panel/B", 1100, 500);
    ExpectAt("Frame/Panel/C", 1200, 500);

    Engine::GameObject::FindGlobal("Frame/Panel/C")->area = Engine::Rect{0, 0, 1, 1};
    Step();
    ExpectAt("Frame/Panel/C", 1200, 500);
}

}  // namespace
