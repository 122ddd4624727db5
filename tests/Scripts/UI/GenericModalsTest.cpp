/*
 * Exercises the game's modal windows: the text window with one or two buttons, its exit and
 * fixed-text forms, and the picture window. Tests create a window, show it, and then press a
 * button, send Escape or call Close. Closing clears the shared Showing flags at once, whereas the
 * object disappears in a later step, so the tests hold it through an Engine::Ref and step before
 * checking that it is gone. Banner traffic is read from the call list of the fixture's ads object.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/InputState.h"
#include "Engine/Image.h"
#include "Engine/Operations.h"
#include "Engine/Resources.h"
#include "Engine/Time.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Singletons/AdsManager.h"
#include "Scripts/Singletons/RemoteConfigManager.h"
#include "Scripts/UI/GenericModal.h"
#include "Scripts/UI/GenericUIModal.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Scripts/UI/MenusFixture.h"

namespace {

class GenericModalsTest : public MenusTest::MenusFixture {
protected:
    void PressEscape() {
        world().input().QueueKeyPress(Engine::KeyCode::Escape);
        // Queued keys are seen when the world steps, so callers may check the effect right after
        // this returns.
        Step(2);  // the key counts when it is released
    }
    bool HidBanner() const {
        return std::count(ads->calls.begin(), ads->calls.end(),
                          std::string("HideBanner ") + AdsManager::BRISVEL_BANNER_ID_ANDROID) > 0;
    }
};

TEST_F(GenericModalsTest, OkWithoutCallbacksIsOneCentredButtonThatOnlyCloses) {
    GenericUIModal* modal = GenericUIModal::Create();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->gameObject()->name(), "GenericUIModal");
    // The Ref turns false once the object is destroyed, so it can be tested afterwards where a raw
    // pointer would dangle.
    Engine::Ref<Engine::GameObject> window = modal->gameObject();
    // The missing negative label (nullopt) is what hides that button and moves the other to the
    // middle, x = 0.
    modal->Show("Title", "Body", std::string("Ok"), std::nullopt, {}, {});
    EXPECT_TRUE(GenericUIModal::Showing);
    EXPECT_TRUE(General::ShowingModal);
    EXPECT_EQ(modal->butPositiveText->text, "OK");
    EXPECT_EQ(modal->butPositiveTextShadow->text, "OK");
    EXPECT_EQ(modal->titleShadow->text, "Title");
    EXPECT_EQ(modal->bodyShadow->text, "Body");
    EXPECT_EQ(modal->butNegativeText->text, "");
    EXPECT_EQ(modal->butNegativeTextShadow->text, "");
    EXPECT_FALSE(modal->buttonNeg->gameObject()->activeSelf());
    const auto& pos = modal->buttonPos->gameObject()->transform().localPosition;
    EXPECT_FLOAT_EQ(pos.x, 0.0f);
    EXPECT_FLOAT_EQ(pos.y, -200.0f);

    modal->buttonPos->Press();
    Step();
    EXPECT_FALSE(window);
    EXPECT_FALSE(GenericUIModal::Showing);
    EXPECT_FALSE(General::ShowingModal);
    EXPECT_TRUE(HidBanner()) << "closing hides the banner even when this window showed none";
}

TEST_F(GenericModalsTest, QuestionLabelsAreLocalisedYesAndNoUpperCased) {
    GenericUIModal* modal = GenericUIModal::Create();
    int yes = 0;
    modal->Show("Quit?", "Really?", [&] { ++yes; });
    // The test world has no text for these keys, so the lookup's "not found" wording appears,
    // upper-cased like a real label.
    EXPECT_EQ(modal->butNegativeText->text, "NOT FOUND: NO");
    EXPECT_EQ(modal->butPositiveText->text, "NOT FOUND: YES");
    EXPECT_TRUE(modal->buttonNeg->gameObject()->activeSelf());
    modal->buttonNeg->Press();
    // This form of Show takes a callback for the positive button alone, so pressing the other just
    // closes the window.
    EXPECT_EQ(yes, 0) << "the negative button has no callback";
    Step();
    EXPECT_FALSE(GenericUIModal::Showing);
}

TEST_F(GenericModalsTest, EachButtonRunsItsOwnCallback) {
    for (bool positive : {true, false}) {
        GenericUIModal* modal = GenericUIModal::Create();
        std::string ran;
        modal->Show("T", "B", std::string("a"), std::string("b"), [&] { ran += "pos"; }, [&] { ran += "neg"; });
        (positive ? modal->buttonPos : modal->buttonNeg)->Press();
        EXPECT_EQ(ran, positive ? "pos" : "neg");
        // The closed window must be gone before the next round creates another.
        Step();
    }
}

TEST_F(GenericModalsTest, EscapeClosesWithoutCallbackOrSoundAndRestoresTheTimeScale) {
    GenericUIModal* modal = GenericUIModal::Create();
    Engine::Ref<Engine::GameObject> window = modal->gameObject();
    bool ran = false;
    modal->Show("T", "B", [&] { ran = true; });
    // A scale of 0 stands for a paused game: Escape must still get through, and closing must set
    // the scale back to 1.
    Engine::Time::SetTimeScale(0.0f);
    PressEscape();
    Step();
    EXPECT_FALSE(window);
    EXPECT_FALSE(ran);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    // A button's click sound would appear in the log as a "sound:" line, so its absence shows that
    // Escape bypasses the button.
    for (auto& line : logged()) EXPECT_FALSE(EngineTest::Contains(line.text, "sound:")) << line.text;
}

TEST_F(GenericModalsTest, ExitFormShiftsTheContentAndShowsTheBannerOnTheRight) {
    GenericUIModal* modal = GenericUIModal::Create();
    // The width is set first because the shift is worked out from it: 1000 / 4 gives the 250
    // expected below.
    modal->width = 1000.0f;
    modal->ConfigureForExit();
    // A quarter of the width left of the window's middle, still on the screen.
    EXPECT_FLOAT_EQ(modal->gameObject()->Find("Panel/Content")->transform().localPosition.x, 250.0f);
    EXPECT_NE(std::find(ads->calls.begin(), ads->calls.end(), std::string("ShowBanner ") + AdsManager::BRISVEL_BANNER_ID_ANDROID),
              ads->calls.end());
}

TEST_F(GenericModalsTest, PointerOverAButtonLightsItsBackgroundAndDarkensItsLabel) {
    GenericUIModal* modal = GenericUIModal::Create();
    Engine::Text* label = modal->butPositiveText.Get();
    auto* background = label->gameObject()->parent()->GetComponent<Engine::Image>();
    // Called by name, as a scene's event wiring would do, with the label given as the name of the
    // modal's field; the exit call below passes the label itself.
    ASSERT_TRUE(Engine::Operations::Call(*modal, "ButtonPointerEnter", std::string("butPositiveText")));
    EXPECT_EQ(background->color, modal->redcolor);
    EXPECT_EQ(label->color, (Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    modal->ButtonPointerExit(label);
    // White with alpha 0 makes the background invisible again, and the label takes back the red
    // that the background had.
    EXPECT_EQ(background->color, (Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(label->color, modal->redcolor);
}

TEST_F(GenericModalsTest, ComingSoonButtonNamesFollowTheCollectablesSwitch) {
    RemoteConfigManager::Instance();  // hands over its own defaults first
    for (bool collectables : {true, false}) {
        // This must follow the creation of the manager above, whose defaults would otherwise
        // overwrite the switch under test.
        Engine::Services::RemoteConfig().SetDefaults({{"WithCollectables", collectables}});
        auto* object = Engine::Instantiate(Engine::Resources::Load("Prefabs/Common/ComingSoonModal"));
        ASSERT_NE(object, nullptr);
        object->SetName("ComingSoonModal");
        auto* modal = object->GetComponent<GenericUIModal>();
        modal->Show({}, {});
        EXPECT_TRUE(GenericUIModal::Showing) << "a fixed-text window is open from its creation";
        modal->ChangeButtonRightName();
        EXPECT_EQ(object->Find("Panel/Content/ButtonRight/Label")->GetComponent<Engine::Text>()->text,
                  Tools::GetString(collectables ? "click_for_more" : "pre_register"));
        Engine::Ref<Engine::GameObject> window = object;
        // Closing inside the loop also clears the way for the second round, which needs a window
        // of its own.
        PressEscape();
        Step();
        EXPECT_FALSE(window) << "the back key closes it";
    }
}

TEST(GenericUIModalColor, HoverColourParsesFromHtmlText) {
    // AE is 174, 01 is 1 and 03 is 3, each divided by 255. The text has no alpha part, so the
    // colour is opaque.
    auto red = GenericUIModal::ParseHtmlColor("#AE0103");
    ASSERT_TRUE(red);
    EXPECT_FLOAT_EQ(red->r, 174 / 255.0f);
    EXPECT_FLOAT_EQ(red->g, 1 / 255.0f);
    EXPECT_FLOAT_EQ(red->b, 3 / 255.0f);
    EXPECT_FLOAT_EQ(red->a, 1.0f);
    // In order: empty, no leading #, too few digits, and letters that are not hexadecimal.
    for (const char* bad : {"", "AE0103", "#AE01", "#GG0103"}) EXPECT_FALSE(GenericUIModal::ParseHtmlColor(bad)) << bad;
}

TEST_F(GenericModalsTest, PictureWindowClosesAtOnceAndGoesOneTweenUpdateLater) {
    auto* object = Engine::Instantiate(Engine::Resources::Load("Prefabs/AmusementPark/Flyer"));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), General::IngameMissionModal);
    auto* modal = object->GetComponent<GenericModal>();
    Engine::Ref<Engine::GameObject> window = object;
    auto* picture = object->Find("Panel/Content")->GetComponent<Engine::Image>();
    modal->Show("NoSuchPicture");
    EXPECT_EQ(picture->sprite, "") << "a missing picture still opens the window";
    // Showing again on the same window replaces the empty picture and sets the content size from
    // the two numbers.
    modal->Show("Flyer", 800.0f, 600.0f);
    EXPECT_EQ(picture->sprite, "Flyer");
    EXPECT_EQ(modal->contentSize, (Engine::Vector2{800.0f, 600.0f}));
    EXPECT_TRUE(GenericModal::Showing);
    EXPECT_TRUE(General::ShowingModal);
    // The panel's half-transparent shade is checked after a step, once the opening has been
    // updated.
    Step();
    EXPECT_FLOAT_EQ(object->Find("Panel")->GetComponent<Engine::Image>()->color.a, 0.5f);

    modal->Close();
    EXPECT_FALSE(GenericModal::Showing);
    EXPECT_FALSE(General::ShowingModal) << "a closed window has left the stack";
    // The flags are already down at this point; one more update removes the object, and
    // ShowingModal must stay false after that.
    Step();
    EXPECT_FALSE(window);
    EXPECT_FALSE(General::ShowingModal);
}

}  // namespace
