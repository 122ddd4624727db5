/*
 * Opens puzzle windows from their prefabs and follows what they share with the game: a static
 * Showing flag for each window type, General::ShowingModal and the back button. Show raises the
 * flags and hides the button, and Close undoes this, partly at once and partly when the object is
 * gone.
 */
#include <gtest/gtest.h>

#include "Engine/GameObject.h"
#include "Scripts/UI/TemplateInstance.h"
#include "tests/Scripts/Model/GridItemFixture.h"

namespace {

using Engine::GameObject;

class ChapterThreeWindowsTest : public ItemTest::GridItemFixture {
protected:
    // A missing button reads as hidden, so the check after closing is the one that proves it
    // exists.
    bool BackShown() {
        GameObject* button = GameObject::FindGlobal("BackButton");
        GameObject* back = button ? button->Find("Back") : nullptr;
        return back && back->activeSelf();
    }
};

TEST_F(ChapterThreeWindowsTest, ThePapersPuzzleOpensAndClosesAsAModal) {
    auto* papers = InstantiateTemplate<PaperModal>("Prefabs/Bank/Papers");
    ASSERT_NE(papers, nullptr);
    // The Ref turns false once the object is destroyed, so it can still be asked when the papers
    // pointer no longer may.
    Engine::Ref<GameObject> object = papers->gameObject();
    int solved = 0;
    papers->Show([&] { ++solved; });
    EXPECT_TRUE(PaperModal::Showing);
    EXPECT_TRUE(General::ShowingModal);
    EXPECT_FALSE(BackShown());
    ASSERT_TRUE(papers->successCallback);
    papers->successCallback();
    EXPECT_EQ(solved, 1);

    Dialog().Shout("hello");
    papers->Close();
    // The window's own flag falls within Close; the shared one is checked after the steps that
    // remove the object.
    EXPECT_FALSE(PaperModal::Showing);
    EXPECT_FALSE(Dialog().Shouting) << "a shout on screen gets the empty click";
    Step(2);
    EXPECT_FALSE(object);
    EXPECT_FALSE(General::ShowingModal);
    EXPECT_TRUE(BackShown());
}

TEST_F(ChapterThreeWindowsTest, TheRecorderAndTheTunerNameThemselvesAndMakeRoomForEachOther) {
    auto* recorder = InstantiateTemplate<SoundRecorderModal>("Prefabs/Cruise/SoundRecorderModal");
    auto* tuner = InstantiateTemplate<TunerModal>("Prefabs/Cruise/TunerModal");
    ASSERT_NE(recorder, nullptr);
    ASSERT_NE(tuner, nullptr);
    EXPECT_EQ(recorder->gameObject()->name(), "SoundRecorderModal");
    EXPECT_EQ(tuner->gameObject()->name(), "TunerModal");
    EXPECT_FALSE(tuner->redLight->activeSelf());
    EXPECT_FALSE(tuner->greenLight->activeSelf());
    EXPECT_FLOAT_EQ(tuner->needle->transform().localRotationZ, 8.0f);

    recorder->Show({});
    tuner->Show({});
    EXPECT_TRUE(SoundRecorderModal::Showing);
    EXPECT_TRUE(TunerModal::Showing);
    EXPECT_TRUE(General::ShowingModal);
    EXPECT_FALSE(BackShown());
    // Both windows are open now, so each shifts its content: the recorder up to 115, the tuner
    // down to -400 at 0.6 of its size.
    recorder->MoveUp();
    tuner->MoveTunerDown();
    EXPECT_FLOAT_EQ(recorder->content->transform().localPosition.y, 115.0f);
    EXPECT_FLOAT_EQ(tuner->content->transform().localPosition.y, -400.0f);
    EXPECT_FLOAT_EQ(tuner->content->transform().localScale.x, 0.6f);

    Engine::Ref<GameObject> object = recorder->gameObject();
    recorder->Close();
    Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(SoundRecorderModal::Showing);
}

}  // namespace
