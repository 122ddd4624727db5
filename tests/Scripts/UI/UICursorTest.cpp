/*
 * Checks that the cursor component picks the right image for a type or an exit direction, and that
 * a text shadow copies its base text. The cursor tests read the engine's global cursor state after
 * SetCursor, which takes effect without a frame. The default image at start and the shadow's copy
 * need a Step, since both happen when the component starts.
 */
#include <gtest/gtest.h>

#include "Engine/Cursor.h"
#include "Engine/GameObject.h"
#include "Engine/Text.h"
#include "Scripts/UI/UICursor.h"
#include "Scripts/UI/UpdateShadow.h"
#include "tests/Engine/WorldFixture.h"

namespace {

using Type = UICursor::Type;

class UICursorTest : public EngineTest::WorldFixture {
protected:
    // Each image name is different, so the texture read back tells which field was used.
    UICursor* MakeCursor() {
        auto* cursor = Engine::GameObject::Create("Cursor")->AddComponent<UICursor>();
        cursor->cursorUpText = "up";
        cursor->cursorDownText = "down";
        cursor->cursorLeftText = "left";
        cursor->cursorRightText = "right";
        cursor->cursorDefText = "default";
        cursor->cursorOverText = "over";
        cursor->cursorPickupText = "pickup";
        return cursor;
    }
};

// A plain TEST, since the mapping is static and needs neither a world nor a cursor object.
TEST(UICursorDirection, ExitDirectionsMapToArrowsAndAnythingElseToDefault) {
    const std::pair<int, Type> cases[] = {{UICursor::NORTH, Type::UP},   {UICursor::EAST, Type::RIGHT},
                                          {UICursor::SOUTH, Type::DOWN}, {UICursor::WEST, Type::LEFT},
                                          {4, Type::DEFAULT},            {-1, Type::DEFAULT}};
    for (auto [dir, type] : cases) EXPECT_EQ(UICursor::GetTypeByDirection(dir), type) << dir;
}

TEST_F(UICursorTest, EachTypeShowsItsImageWithTheHotSpotAtTheCorner) {
    UICursor* cursor = MakeCursor();
    // Types are given as plain integers so that values outside the enum can be tried: 9 and -3
    // must fall back to the default image.
    const std::pair<int, const char*> cases[] = {{0, "default"}, {1, "up"},   {2, "down"},   {3, "left"},
                                                 {4, "right"},   {5, "over"}, {6, "pickup"}, {9, "default"},
                                                 {-3, "default"}};
    for (auto [type, texture] : cases) {
        cursor->SetCursor(type);
        EXPECT_EQ(Engine::Cursor::state().texture, texture) << type;
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(Engine::Cursor::state().hotspot, (Engine::Vector2{0.0f, 0.0f}));
        EXPECT_EQ(Engine::Cursor::state().mode, Engine::CursorMode::Auto);
    }
}

TEST_F(UICursorTest, StartShowsTheDefaultImage) {
    // OVER is set before the first frame, so "default" afterwards proves that the start itself
    // replaced the image.
    MakeCursor()->SetCursor(Type::OVER);
    Step();
    EXPECT_EQ(Engine::Cursor::state().texture, "default");
}

TEST_F(UICursorTest, ShadowCopiesItsBaseTextOnceAtStart) {
    auto* shadow = Engine::GameObject::Create("Label");
    auto* own = shadow->AddComponent<Engine::Text>();
    // The shadow finds its source by name among its children, so "BaseText" must be there before
    // the first frame.
    auto* base = Engine::GameObject::Create("BaseText", shadow)->AddComponent<Engine::Text>();
    base->text = "PLAY";
    shadow->AddComponent<UpdateShadow>();
    Step();
    EXPECT_EQ(own->text, "PLAY");
    // Changed after the start: the shadow keeps "PLAY", which shows that the copy isn't repeated
    // each frame.
    base->text = "QUIT";
    Step();
    EXPECT_EQ(own->text, "PLAY");
}

// With no child called "BaseText" the label must keep its own words, not end up empty.
TEST_F(UICursorTest, ShadowWithoutBaseTextIsAMissNotACrash) {
    auto* shadow = Engine::GameObject::Create("Label");
    shadow->AddComponent<Engine::Text>()->text = "kept";
    shadow->AddComponent<UpdateShadow>();
    Step();
    EXPECT_EQ(shadow->GetComponent<Engine::Text>()->text, "kept");
}

}  // namespace
