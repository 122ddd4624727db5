/*
 * Takes a pager through its life: creation, showing a text, clicks, the more-hints button and the
 * ways of closing. Showing raises Pager::showing and General::ShowingModal, and closing lowers
 * them and removes the object. The tests run a frame or some seconds before they look for that
 * removal, and they check it through OpenPager or an Engine::Ref instead of the raw pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Time.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Help/Pager.h"
#include "tests/Scripts/Help/HintsFixture.h"

namespace {

using Engine::GameObject;

class PagerTest : public HintsTest::HintsFixture {
protected:
    Pager* Make() {
        Pager* pager = Pager::Create();
        EXPECT_NE(pager, nullptr);
        return pager;
    }
    static float PanelAlpha(Pager* pager) { return pager->gameObject()->Find("Panel")->GetComponent<Engine::Image>()->color.a; }
};

TEST_F(PagerTest, ShowingPutsTheTextInCapitalsAndRaisesTheFlags) {
    Pager* pager = Make();
    EXPECT_EQ(pager->gameObject()->name(), "Pager");
    EXPECT_EQ(pager->body->text, "");
    pager->Show(true, "tutorial_hello");
    Step();
    EXPECT_EQ(pager->body->text, "HELLO THERE");
    EXPECT_EQ(pager->currentKey, "tutorial_hello");
    EXPECT_TRUE(Pager::showing);
    EXPECT_TRUE(General::ShowingModal);
    EXPECT_FLOAT_EQ(PanelAlpha(pager), 0.5f);

    // With the second argument false the text is not looked up as a key. It is still put in
    // capitals, tags included, while currentKey keeps the letters as they were given.
    pager->Show(true, false, "ready <b>text</b>");
    EXPECT_EQ(pager->body->text, "READY <B>TEXT</B>") << "a finished text is shown as given";
    EXPECT_EQ(pager->currentKey, "ready <b>text</b>");
}

TEST_F(PagerTest, AClickRunsTheCallbackAndClosesOnceWhenLogicIsOn) {
    int clicks = 0;
    Pager* pager = Make();
    // The first argument is the logic flag, off here, so the click below must leave the pager
    // open.
    pager->Show(false, true, "tutorial_hello", [&clicks] { ++clicks; });
    pager->Click();
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(OpenPager(), nullptr) << "without logic the click only runs the callback";

    pager->logic = true;
    // Time is stopped to show that the closing click starts it again: the scale is back at 1
    // before a frame has run.
    Engine::Time::SetTimeScale(0.0f);
    pager->Click();
    pager->Click();  // closing: ignored
    // One click from before and one from this pair.
    EXPECT_EQ(clicks, 2);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    Step();
    EXPECT_EQ(OpenPager(), nullptr);
    EXPECT_FALSE(Pager::showing);
    EXPECT_FALSE(General::ShowingModal);
}

TEST_F(PagerTest, TheMoreHintsButtonGoesAtOnceAndTheBriefcaseCloseTakesItsTime) {
    int more = 0, clicks = 0;
    Pager* pager = Make();
    pager->callbackMoreAds = [&more] { ++more; };
    pager->Show(true, "tutorial_hello");
    pager->OnClickMoreHints();
    EXPECT_EQ(more, 1);
    EXPECT_FALSE(Pager::showing);
    Step();
    EXPECT_EQ(OpenPager(), nullptr);

    pager = Make();
    // The Ref turns false when the object is destroyed, so it can still be asked after the pager
    // has gone.
    Engine::Ref<GameObject> object = pager->gameObject();
    pager->Show(true, true, "tutorial_hello", [&clicks] { ++clicks; });
    pager->CloseToBriefcase();
    EXPECT_EQ(clicks, 1) << "the callback runs at once";
    EXPECT_TRUE(pager->closing);
    pager->Click();
    EXPECT_EQ(clicks, 1);
    // The two waits bracket the closing time: the object is there after 0.4 seconds and gone after
    // 0.7.
    RunSeconds(0.4f);
    EXPECT_TRUE(object);
    RunSeconds(0.3f);
    EXPECT_FALSE(object);
    EXPECT_FALSE(General::ShowingModal);
}

TEST_F(PagerTest, DisablingMoreHintsLocksTheButtonAndHidesItsLabel) {
    Pager* pager = Make();
    pager->Show(true, "tutorial_hello");
    EXPECT_TRUE(MoreHintsEnabled());
    pager->DisableMoreHints();
    EXPECT_FALSE(pager->moreHints->GetComponent<Engine::Button>()->interactable);
    EXPECT_FALSE(pager->moreHints->Find("Label")->activeSelf());
}

TEST_F(PagerTest, APagerWithoutItsPartsStillShowsAndClosesWithCountedMisses) {
    // Added to a plain object without the prefab, the component has no parts to find, yet it still
    // renames its object to "Pager".
    Pager* bare = GameObject::Create("Loose")->AddComponent<Pager>();
    EXPECT_EQ(bare->gameObject()->name(), "Pager");
    bare->Show(true, "tutorial_hello");
    bare->DisableMoreHints();
    bare->Close();
    Step();
    EXPECT_EQ(OpenPager(), nullptr);
    EXPECT_FALSE(General::ShowingModal);
    EXPECT_GE(world().log().missCount(), 3);
    EXPECT_EQ(ErrorText(), "");
}

}  // namespace
