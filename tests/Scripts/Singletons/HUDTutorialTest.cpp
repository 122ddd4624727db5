/*
 * Runs the OilStation's eighteen tutorial steps on a HUD built from the game's template and checks
 * the objects, panel, item in hand and saved step that belong to each. ResumeTutorial enters a
 * given step without saving it, while UpdateTutorial moves one step on and saves the result.
 * TurnOffTutorial and TurnOnTutorial hide and show the overlay without changing the step. The main
 * check compares ActiveSteps() with Shown(step), which catches a missing object as well as one
 * left over from another step. The mission and the room must be in place before the HUD is made,
 * which SetUp sees to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/AudioSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/KeyCode.h"
#include "Engine/Operations.h"
#include "Engine/PointerInput.h"
#include "Engine/SceneManager.h"
#include "Engine/Text.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/LocalizedText.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Engine::GameObject;
using Names = std::vector<std::string>;

// The OilStation's first room with a HUD from the game's template and texts. The room itself is
// a bare scene: the tests play its part through the HUD's operations.
class HUDTutorialTest : public ZephTest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        for (const char* path : {"Prefabs/HUD", "Prefabs/GridItem", "Audio/clips", "Sprites/Common/Inventory",
                                 "en/generic_values"})
            CopyRepoAsset(path);
        WriteTemplate("Sprites/Items/OilStationItems",
                      R"({"sheet": "Sprites/Items/OilStationItems", "sprites": ["IronRod", "DeadBody", "Barrel", "ConcreteBlock"]})");
        Tools::SetPrefGlobalString("CurrentMission", "OilStation");
        EnterRoom("OilStationPlatform");
        hud = HUD::Instance();
        // Lets the HUD start, after which its first sounds are thrown away, so every test begins
        // with an empty list.
        Step();
        Cues();
    }
    void TearDown() override {
        // These flags are static, and one test sets FadingIn by hand. Clearing them here holds
        // even when a failed assertion ends that test early.
        HUD::FadingIn = HUD::FadingOut = false;
        StoreFixture::TearDown();
    }

    // Writes an empty scene under the given name and loads it directly, without the HUD's curtain,
    // so the room is active after a single Step.
    void EnterRoom(const std::string& name) {
        WriteScene(name, R"({"scene": ")" + name + R"(", "objects": []})");
        Engine::SceneManager::LoadScene(name);
        Step();
    }

    void Hold(std::initializer_list<const char*> items) {
        for (const char* item : items) hud->AddItem(item, false, false, false, false);
    }

    // Taking the cues empties the queue, so each call returns only what was played since the one
    // before.
    Names Cues() {
        Names out;
        for (auto& cue : world().Service<Engine::AudioSystem>().TakeCues()) out.push_back(cue.clip);
        return out;
    }

    void Release(Engine::KeyCode key) {
        world().input().QueueKeyPress(key);
        Step(2);
    }

    // Waits out the slide, so that what follows does not meet a panel that is still moving.
    void ClosePanel() {
        hud->HideInventory(false);
        RunSeconds(0.5f);
    }

    // The objects of a step, looked up where the template keeps them.
    struct Objects {
        GameObject *circle, *background, *text, *arrow;
    };
    // Steps on the user interface keep their objects under "UI/", the others directly under the
    // parent: Of(7, true) looks for "UI/Circle7", Of(4, false) for "Circle4". A lookup that finds
    // nothing leaves a null in its field.
    Objects Of(int step, bool ui) const {
        const std::string p = ui ? "UI/" : "";
        const std::string n = std::to_string(step);
        return {hud->circlesTutorial->Find(p + "Circle" + n), hud->circlesTutorial->Find(p + "Background" + n),
                hud->textsTutorial->Find(p + "Text" + n), hud->textsTutorial->Find(p + "Arrow" + n)};
    }
    // Takes the prefix from the HUD's own rule, so the tests look where the HUD does.
    Objects Of(int step) const { return Of(step, HUD::IsTutorialStepUI(step)); }

    // The steps whose objects are active, each counted once per active object.
    std::vector<int> ActiveSteps() const {
        // A complete step 4 gives {4, 4, 4, 4}. With its arrow missing the list has three entries,
        // and an object left on from step 3 adds a 3. Missing objects are skipped rather than
        // dereferenced.
        std::vector<int> out;
        for (int step = 1; step <= HUD::kTutorialSteps; ++step) {
            const Objects o = Of(step);
            for (GameObject* object : {o.circle, o.background, o.text, o.arrow})
                if (object && object->activeSelf()) out.push_back(step);
        }
        return out;
    }
    static std::vector<int> Shown(int step) { return {step, step, step, step}; }

    // All three parents are checked, because a child's activeSelf() can stay true while its parent
    // is off.
    bool OverlayShows() const {
        return hud->tutorial->activeSelf() && hud->circlesTutorial->activeSelf() && hud->textsTutorial->activeSelf();
    }
    // The default of -1 stands for a step that was never saved, which keeps it apart from a saved
    // 0.
    int SavedStep() const { return Tools::GetPrefInt(PrefsKeysOileStation::TutorialStep, -1); }
    std::string Selected() const {
        GridItem* item = hud->gridManager->selectedItem.Get();
        return item ? item->itemName : "";
    }

    // The least and greatest scale of an object over `seconds`.
    std::pair<float, float> ScaleRange(GameObject* object, float seconds) {
        // The starting scale counts as a sample too. At thirty steps a second, 1.3 s gives 39
        // more.
        float low = object->transform().localScale.x, high = low;
        for (int i = 0; i < static_cast<int>(seconds * 30.0f); ++i) {
            Step();
            low = std::min(low, object->transform().localScale.x);
            high = std::max(high, object->transform().localScale.x);
        }
        return {low, high};
    }

    HUD* hud = nullptr;
};

TEST_F(HUDTutorialTest, TheTemplateHoldsEveryStepWithItsTextAndNothingBeyond) {
    for (int step = 1; step <= HUD::kTutorialSteps; ++step) {
        SCOPED_TRACE(step);
        const Objects o = Of(step);
        for (GameObject* object : {o.circle, o.background, o.text, o.arrow}) {
            // An assertion rather than an expectation, since the objects are dereferenced right
            // below.
            ASSERT_NE(object, nullptr);
            EXPECT_FALSE(object->activeSelf()) << object->name() << " waits for its step";
        }
        auto* localized = o.text->GetComponent<LocalizedText>();
        ASSERT_NE(localized, nullptr);
        EXPECT_TRUE(Tools::ContainsString(localized->key)) << localized->key;
        EXPECT_EQ(Of(step, !HUD::IsTutorialStepUI(step)).circle, nullptr) << "no copy under the other prefix";
    }
    // The numbers just outside the range, on either side of 1 to 18.
    for (int step : {0, 19}) EXPECT_EQ(Of(step).circle, nullptr) << step;

    // The step's text reads from the table once it shows.
    hud->ResumeTutorial(1);
    Step();
    EXPECT_EQ(Of(1).text->GetComponent<Engine::Text>()->text, Tools::GetString("tutorial_1"));
    // A missing key gives a text beginning with "Not found". Without this check the comparison
    // above would also pass if both sides were that same text.
    EXPECT_NE(Tools::GetString("tutorial_1").rfind("Not found", 0), 0u);
    EXPECT_TRUE(Tools::ContainsString("tutorial_skip"));
}

TEST_F(HUDTutorialTest, EachStepResumesWithItsObjectsPulsePanelAndItemInHand) {
    // The three items that steps 4, 8, 14 and 17 put in hand; step 17 uses the rod a second time.
    Hold({"IronRod", "DeadBody", "Barrel"});
    // Read before the loop and compared after it, so a single failed lookup in any of the eighteen
    // steps shows up.
    const int misses = world().log().missCount();
    struct Case {
        int step;
        bool ui;
        // Steps 2, 6, 11, 15 and 18 shrink from 1.0 to 0.9, while the others grow from 1.0 to 1.2.
        float pulseLow, pulseHigh;
        bool panelOpens;
        const char* inHand;
    };
    const Case cases[] = {
        {1, false, 1.0f, 1.2f, false, ""},          {2, true, 0.9f, 1.0f, false, ""},
        {3, true, 1.0f, 1.2f, true, ""},            {4, false, 1.0f, 1.2f, false, "IronRod"},
        {5, false, 1.0f, 1.2f, false, ""},          {6, true, 0.9f, 1.0f, false, ""},
        {7, true, 1.0f, 1.2f, true, ""},            {8, false, 1.0f, 1.2f, false, "DeadBody"},
        {9, false, 1.0f, 1.2f, false, ""},          {10, false, 1.0f, 1.2f, false, ""},
        {11, true, 0.9f, 1.0f, false, ""},          {12, true, 1.0f, 1.2f, true, ""},
        {13, true, 1.0f, 1.2f, true, ""},           {14, false, 1.0f, 1.2f, false, "Barrel"},
        {15, true, 0.9f, 1.0f, false, ""},          {16, true, 1.0f, 1.2f, true, ""},
        {17, false, 1.0f, 1.2f, false, "IronRod"},  {18, true, 0.9f, 1.0f, false, ""},
    };
    // Steps run out of order on purpose: a resume at another step shows that step only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(HUD::IsTutorialStepUI(c.step), c.ui);
        hud->ResumeTutorial(c.step);
        EXPECT_EQ(hud->tutorialStep, c.step);
        EXPECT_TRUE(OverlayShows());
        EXPECT_EQ(ActiveSteps(), Shown(c.step));
        EXPECT_EQ(hud->showingInventory, c.panelOpens);
        EXPECT_EQ(hud->initalizingTutorial, c.panelOpens);
        EXPECT_EQ(Cues(), Names{}) << "the tutorial opens the panel silently";
        if (c.panelOpens) {
            // showingInventory is set within the call, but Showing() is true only after a frame.
            Step();
            EXPECT_TRUE(hud->Showing()) << "and at once";
        }
        EXPECT_EQ(Selected(), c.inHand);
        // An empty string marks a step that puts nothing in hand.
        if (*c.inHand) {
            EXPECT_EQ(hud->MouseText(), Tools::GetString("use_in", {Tools::GetString(c.inHand)}));
            EXPECT_FALSE(hud->pickedItem->activeSelf()) << "no preview";
        }
        EXPECT_EQ(hud->IsTutorialDragActivated(), c.step == 12);

        // Long enough for the circle to reach both ends of its pulse, whichever way it goes.
        const auto [low, high] = ScaleRange(Of(c.step).circle, 1.3f);
        EXPECT_NEAR(low, c.pulseLow, 0.01f);
        EXPECT_NEAR(high, c.pulseHigh, 0.01f);

        EXPECT_EQ(SavedStep(), -1) << "resuming saves nothing";
        // Put back by hand, so that an open panel, a held item or a label found in the next row
        // comes from that row's own resume.
        hud->initalizingTutorial = false;
        hud->ClearSelectedItem();
        hud->UpdateMouseText("");
        if (hud->showingInventory) ClosePanel();
    }
    for (int step : {-1, 0, 19, 31, 32}) EXPECT_FALSE(HUD::IsTutorialStepUI(step)) << step;
    EXPECT_EQ(world().log().missCount(), misses);
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(HUDTutorialTest, AdvancingMovesOnOneStepSwappingThePrefixesAndSavesIt) {
    Hold({"IronRod"});
    hud->ResumeTutorial(4);
    ASSERT_TRUE(OverlayShows());
    GameObject* circle4 = Of(4).circle;
    struct Case {
        int to;
        const char* why;
    };
    // The rows form a chain from step 4 to step 8, one call each, and must keep their order.
    // Together they cover all four ways between the two places where a step's objects live.
    for (const Case& c : {Case{5, "scene to scene"}, Case{6, "scene to UI"}, Case{7, "UI to UI"}, Case{8, "UI to scene"}}) {
        SCOPED_TRACE(c.why);
        hud->UpdateTutorial();
        EXPECT_EQ(hud->tutorialStep, c.to);
        EXPECT_EQ(SavedStep(), c.to);
        EXPECT_EQ(ActiveSteps(), Shown(c.to));
        EXPECT_TRUE(OverlayShows());
    }
    // Only the shown circle pulses.
    const float left = circle4->transform().localScale.x;
    // The second is measured on the new circle, while the one of step 4 must keep the scale it had
    // when it was left.
    const auto [low, high] = ScaleRange(Of(8).circle, 1.0f);
    EXPECT_FLOAT_EQ(circle4->transform().localScale.x, left);
    EXPECT_NEAR(high, 1.2f, 0.01f);
    EXPECT_NEAR(low, 1.0f, 0.01f);

    // Whoever calls, it is one step a call.
    hud->UpdateTutorial();
    hud->UpdateTutorial();
    EXPECT_EQ(SavedStep(), 10);
    EXPECT_EQ(ActiveSteps(), Shown(10));
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(HUDTutorialTest, OpeningThePanelAdvancesButNotWhenTheTutorialOpensIt) {
    Hold({"IronRod", "DeadBody"});
    hud->ResumeTutorial(6);
    // Opened by the player, so the sound plays and the step that asked for it is done: 6 becomes
    // 7.
    hud->ShowInventory();
    EXPECT_EQ(Cues(), Names{"BriefcaseOpen"});
    EXPECT_EQ(SavedStep(), 7);
    EXPECT_EQ(ActiveSteps(), Shown(7));
    RunSeconds(0.2f);
    EXPECT_TRUE(hud->Showing()) << "0.1 s in the tutorial";
    ClosePanel();

    // The room restarts at step 7: the panel opens by itself and the step stays.
    hud->ResumeTutorial(7);
    Step();
    EXPECT_TRUE(hud->Showing());
    EXPECT_EQ(SavedStep(), 7);
    EXPECT_EQ(ActiveSteps(), Shown(7));
    // Selecting the body moves on, and the tutorial's hold on the panel ends.
    hud->UpdateTutorial();
    EXPECT_EQ(SavedStep(), 8);
    EXPECT_FALSE(hud->initalizingTutorial);

    // A resume over an open panel leaves it open rather than toggling it shut.
    hud->ResumeTutorial(7);
    Step();
    EXPECT_TRUE(hud->Showing());
    // A panel that had been toggled would still be sliding at this point.
    EXPECT_FALSE(hud->movingInventory);
}

TEST_F(HUDTutorialTest, APanelStepResumedDuringAFadeWaitsForThePlayerToOpenItSilently) {
    // The panel refuses to open during a fade. The resume still enters step 3 and leaves the
    // opening pending.
    HUD::FadingIn = true;
    hud->ResumeTutorial(3);
    EXPECT_FALSE(hud->showingInventory) << "the panel's own refusals stand";
    HUD::FadingIn = false;
    // The pending opening is completed here: no sound and no advance, unlike an opening at step 6.
    hud->ShowInventory();
    EXPECT_EQ(Cues(), Names{});
    EXPECT_EQ(hud->tutorialStep, 3) << "opening it is what the step waited for, not a step of its own";
    Step();
    EXPECT_TRUE(hud->Showing());
}

TEST_F(HUDTutorialTest, OpeningThePanelBeforeTheFirstStepShowsTheFirstStep) {
    // The opening pager is up and the player opens the briefcase.
    ASSERT_EQ(hud->tutorialStep, 0);
    const int misses = world().log().missCount();
    // Step 0 means the tutorial has not begun. Opening the panel counts as an advance, so it goes
    // to 1 and the first step's objects appear.
    hud->ShowInventory();
    EXPECT_EQ(SavedStep(), 1);
    EXPECT_TRUE(OverlayShows());
    EXPECT_EQ(ActiveSteps(), Shown(1));
    EXPECT_EQ(world().log().missCount(), misses);
}

TEST_F(HUDTutorialTest, TheAdvancePastTheLastStepEndsTheOverlayAndAResumeThereEndsItAgain) {
    const int misses = world().log().missCount();
    hud->ResumeTutorial(18);
    // From 18 to 19, one past the last step. That number is saved, so a later resume finds the
    // tutorial at its end.
    hud->UpdateTutorial();
    EXPECT_EQ(SavedStep(), 19);
    EXPECT_FALSE(hud->tutorial->activeSelf());
    EXPECT_FALSE(hud->circlesTutorial->activeSelf());
    EXPECT_FALSE(hud->textsTutorial->activeSelf());
    EXPECT_TRUE(hud->IsTutorial()) << "ended is not stopped";

    hud->ResumeTutorial(19);
    EXPECT_FALSE(hud->tutorial->activeSelf());
    EXPECT_FALSE(hud->circlesTutorial->activeSelf());
    // Step 19 has no objects in the template, so a count that stays the same shows that the end is
    // recognised before any lookup.
    EXPECT_EQ(world().log().missCount(), misses) << "the normal end";
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(HUDTutorialTest, AStepTheTemplateLacksTurnsTheOverlayOffAsACountedMiss) {
    // Objects are found by name, so renaming one makes step 7 incomplete.
    Of(7).arrow->SetName("Lost");
    hud->ResumeTutorial(6);
    const int misses = world().log().missCount();
    hud->UpdateTutorial();
    EXPECT_EQ(SavedStep(), 7) << "the advance stays saved";
    EXPECT_FALSE(hud->tutorial->activeSelf());
    // Exactly one more, so the incomplete step is reported once and not for each object.
    EXPECT_EQ(world().log().missCount(), misses + 1);
}

TEST_F(HUDTutorialTest, AResumeThatNeedsAMissingItemTurnsTheOverlayOffAndShowsAgainOnceItIsHeld) {
    // Step 14 needs the barrel in hand and none is held. The overlay goes off, and neither a
    // selection nor a label is left behind.
    hud->ResumeTutorial(14);
    EXPECT_FALSE(hud->tutorial->activeSelf());
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(hud->MouseText(), "");

    Hold({"Barrel"});
    hud->ResumeTutorial(14);
    EXPECT_TRUE(OverlayShows()) << "a failed resume does not hide a later one";
    EXPECT_EQ(Selected(), "Barrel");
    EXPECT_EQ(hud->MouseText(), "Use Barrel on...");
}

TEST_F(HUDTutorialTest, TurningOffHidesTheOverlayAndReleasesTheDragStepTurningOnShowsItAgain) {
    Hold({"IronRod", "Barrel", "ConcreteBlock"});
    hud->ResumeTutorial(12);
    ASSERT_TRUE(hud->IsTutorialDragActivated());
    ASSERT_TRUE(hud->initalizingTutorial);

    // Step 12 is the one that turns dragging on, so it shows both holds being released while the
    // step number stays.
    hud->TurnOffTutorial();
    EXPECT_FALSE(hud->IsTutorialDragActivated());
    EXPECT_FALSE(hud->initalizingTutorial);
    EXPECT_FALSE(hud->tutorial->activeSelf());
    EXPECT_FALSE(hud->circlesTutorial->activeSelf());
    EXPECT_FALSE(hud->textsTutorial->activeSelf());
    EXPECT_EQ(hud->tutorialStep, 12);
    EXPECT_TRUE(Of(12).text->activeSelf()) << "the step's objects wait under their parents";
    EXPECT_TRUE(hud->IsTutorial()) << "hidden, its rules still hold";

    hud->TurnOnTutorial();
    EXPECT_TRUE(OverlayShows());

    // Only while it runs: not in another room, nor once stopped.
    EnterRoom("OilStationDocks");
    hud->TurnOffTutorial();
    hud->TurnOnTutorial();
    EXPECT_FALSE(hud->tutorial->activeSelf());
    EnterRoom("OilStationPlatform");
    // Back in the right room, only the stored stop is left to keep it off.
    Tools::SetPrefBool(PrefsKeysOileStation::TutorialStop, true);
    hud->TurnOnTutorial();
    EXPECT_FALSE(hud->tutorial->activeSelf());
}

TEST_F(HUDTutorialTest, TheSkipButtonStopsItForGoodAndGivesBackTheViewModeAndTheKeys) {
    Hold({"IronRod"});
    hud->ResumeTutorial(3);
    Step();
    ASSERT_TRUE(hud->Showing());
    Release(Engine::KeyCode::Escape);
    Release(Engine::KeyCode::I);
    RunSeconds(0.5f);
    EXPECT_TRUE(hud->Showing()) << "Escape and I are silenced";
    EXPECT_EQ(Cues(), Names{});
    // Refused while the tutorial runs, so the action stays USE. The same call after the skip
    // switches to VIEW.
    hud->ViewItem();
    EXPECT_EQ(hud->selectedAction, HUD::Action::USE);

    GameObject* skip = hud->tutorial->Find("SkipButton");
    ASSERT_NE(skip, nullptr);
    // Taps the object itself, so the test also covers the button's connection to the HUD.
    ASSERT_TRUE(Engine::PointerInput::Tap(*skip));
    Step(3);
    EXPECT_TRUE(Tools::GetPrefBool(PrefsKeysOileStation::TutorialStop));
    EXPECT_FALSE(hud->IsTutorial());
    EXPECT_FALSE(hud->tutorial->activeSelf());

    hud->ViewItem();
    EXPECT_EQ(hud->selectedAction, HUD::Action::VIEW);
    Release(Engine::KeyCode::Escape);
    RunSeconds(0.5f);
    EXPECT_FALSE(hud->showingInventory) << "Escape closes the panel again";

    // A stopped tutorial neither advances nor comes back.
    hud->UpdateTutorial();
    EXPECT_EQ(hud->tutorialStep, 3);
    EXPECT_EQ(SavedStep(), -1);
    hud->TurnOnTutorial();
    EXPECT_FALSE(hud->tutorial->activeSelf());
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(HUDTutorialTest, TheRoomDrivesTheOverlayByOperationName) {
    GameObject* object = hud->gameObject();
    // Type and operation are given as strings, so renaming either without its registration makes
    // the call return false. The number is passed on as the step.
    EXPECT_TRUE(Engine::Operations::Call(object, "HUD", "ResumeTutorial", 5));
    EXPECT_EQ(ActiveSteps(), Shown(5));
    EXPECT_TRUE(Engine::Operations::Call(object, "HUD", "UpdateTutorial"));
    EXPECT_EQ(SavedStep(), 6);
    EXPECT_TRUE(Engine::Operations::Call(object, "HUD", "TurnOffTutorial"));
    EXPECT_FALSE(hud->tutorial->activeSelf());
    EXPECT_TRUE(Engine::Operations::Call(object, "HUD", "TurnOnTutorial"));
    EXPECT_TRUE(OverlayShows());
    EXPECT_EQ(ErrorText(), "");
}

}  // namespace

namespace {

TEST_F(HUDTutorialTest, AStepBeyondTheLastFromADamagedSaveEndsTheOverlayAndIsNotAdvanced) {
    // 19 is the ordinary end. 2147483647 is the greatest 32-bit int, which cannot be raised by one
    // without overflow, so an advance has to stop before adding.
    for (int step : {HUD::kTutorialSteps + 1, 2147483647}) {
        SCOPED_TRACE(step);
        hud->ResumeTutorial(step);
        hud->UpdateTutorial();
        EXPECT_FALSE(OverlayShows());
        // An upper bound instead of an exact value, because SavedStep() gives -1 when nothing was
        // saved.
        EXPECT_LE(SavedStep(), HUD::kTutorialSteps + 1) << "never a step past the end";
    }
}

}  // namespace
