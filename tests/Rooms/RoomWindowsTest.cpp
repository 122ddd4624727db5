/*
 * Opens a picture window over a running conversation and checks two results: the picture takes the
 * size it was given around the same centre, and closing the window moves the conversation on by
 * one line.
 */
#include <gtest/gtest.h>

#include "Engine/Button.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Scripts/UI/GenericModal.h"
#include "tests/Rooms/RoomFixture.h"

namespace {

// The in-mission picture window over a room with a conversation going on.
class RoomWindowsTest : public RoomTest::RoomFixture {
protected:
    GenericModal* OpenFlyer() {
        // The fixture copies just the assets common to the rooms, so the window's prefab and
        // pictures must be copied before the load.
        CopyRepoAsset("Prefabs/AmusementPark/Flyer");
        CopyRepoAsset("Sprites/Modals");
        Engine::GameObject* window = Engine::Instantiate(Engine::Resources::Load("Prefabs/AmusementPark/Flyer"));
        return window ? window->GetComponent<GenericModal>() : nullptr;
    }
    std::string Line() { return Dialog().dialogText ? Dialog().dialogText->text : ""; }
};

TEST_F(RoomWindowsTest, ClosingThePictureWindowAdvancesTheConversationAndTheGivenSizeIsThePictures) {
    EnterRoom();
    Dialog().ShowDialog("guard.ask.rig");
    // Gives the first line time to appear, so the later change of text can be put down to the
    // close.
    RunSeconds(0.5f);
    ASSERT_EQ(Line(), "What about the rig?");
    GenericModal* flyer = OpenFlyer();
    ASSERT_NE(flyer, nullptr);
    flyer->Show("Flyer", 800.0f, 600.0f);
    Engine::GameObject* content = flyer->gameObject()->Find("Panel/Content");
    // The area is optional, so it is asserted before the reads below dereference it.
    ASSERT_TRUE(content->area.has_value());
    EXPECT_FLOAT_EQ(content->area->width, 800.0f);
    EXPECT_FLOAT_EQ(content->area->height, 600.0f);
    // Half the size is taken from the centre: 960 - 400 = 560 across and 540 - 300 = 240 down.
    EXPECT_FLOAT_EQ(content->area->x, 960.0f - 400.0f) << "centred where the picture stands";
    EXPECT_FLOAT_EQ(content->area->y, 540.0f - 300.0f);

    flyer->gameObject()->Find("Panel")->GetComponent<Engine::Button>()->Press();  // its close control
    Step();
    EXPECT_EQ(Line(), "Old, like me.") << "the close went on to the next line, as a tap on empty space";
    EXPECT_FALSE(GenericModal::Showing);
}

}  // namespace
