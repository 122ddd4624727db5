/*
 * Drives the spotlight reveal of Tools frame by frame, then its helpers for the back button,
 * arrows and named buttons. The fixture builds three tagged markers, and the tests watch two
 * things that can part ways: the alpha of the markers, which follows a timeline, and the static
 * flag Tools::showingSpotlights, which a hide clears at once. HUD::ShowingLost blocks a reveal
 * before it starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Button.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"
#include "tests/Engine/WorldFixture.h"

namespace {

using Engine::GameObject;
using Engine::SpriteRenderer;

// A room with three spotlight markers under "Spotlights", invisible as a room start leaves them.
class ToolsSpotlightsTest : public EngineTest::WorldFixture {
protected:
    // The base set-up comes first, since the objects are created in its world. The three statics
    // outlive a test, so they are reset before each one.
    void SetUp() override {
        WorldFixture::SetUp();
        Tools::showingSpotlights = false;
        Tools::seqHotspots = {};
        HUD::ShowingLost = false;
        GameObject* spotlights = GameObject::Create("Spotlights");
        for (const char* name : {"BottleSpot", "RopeSpot", "DoorSpot"}) {
            GameObject* o = GameObject::Create(name, spotlights);
            o->SetTag("Spotlight");
            // Opaque to begin with, so the alpha of 0 that the first test finds is the work of
            // InitSpotlights, which runs once the markers exist.
            o->AddComponent<SpriteRenderer>()->materialColor = {1, 1, 1, 1};
            markers.push_back(o->GetComponent<SpriteRenderer>());
        }
        Tools::InitSpotlights();
    }
    void TearDown() override {
        // The flag is static and would otherwise stay set for other fixtures in the same process.
        HUD::ShowingLost = false;
        WorldFixture::TearDown();
    }

    // Every marker has this alpha (to float precision).
    ::testing::AssertionResult AllAt(float alpha) {
        // One marker that is off is enough to fail, so EXPECT_FALSE(AllAt(x)) says that at least
        // one differs, not that all do.
        for (auto* r : markers)
            if (std::abs(r->materialColor.a - alpha) > 1e-5f)
                return ::testing::AssertionFailure() << r->gameObject()->name() << " at " << r->materialColor.a;
        return ::testing::AssertionSuccess();
    }

    std::vector<SpriteRenderer*> markers;
};

TEST_F(ToolsSpotlightsTest, ARevealFadesInForPointThreeHoldsTwoSecondsAndFadesOutForPointThree) {
    EXPECT_TRUE(AllAt(0));
    Tools::ShowSpotlights();
    EXPECT_TRUE(Tools::showingSpotlights);
    // A frame lasts 1/30 s, so frame 9 is 0.3 s, frame 69 is 2.3 s and frame 78 is 2.6 s. Each
    // edge is checked from both sides.
    Step(8);
    EXPECT_FALSE(AllAt(1));
    Step();  // 0.3 s
    EXPECT_TRUE(AllAt(1));
    Step(60);  // 2.3 s
    EXPECT_TRUE(AllAt(1));
    Step();
    EXPECT_FALSE(AllAt(1));
    Step(7);  // 2.567 s
    EXPECT_TRUE(Tools::showingSpotlights);
    EXPECT_FALSE(AllAt(0));
    Step();  // 2.6 s
    EXPECT_TRUE(AllAt(0));
    EXPECT_FALSE(Tools::showingSpotlights);
}

TEST_F(ToolsSpotlightsTest, ASecondRevealRestartsTheTimelineFromTheCurrentAlphas) {
    Tools::ShowSpotlights();
    RunSeconds(1);
    Tools::ShowSpotlights();
    Step();
    EXPECT_TRUE(AllAt(1));  // from 1 to 1
    // Together with the step above this makes 77 frames since the restart; the next one reaches
    // 2.6 s.
    Step(76);  // 2.567 s after the restart: the first reveal would have ended long ago
    EXPECT_TRUE(Tools::showingSpotlights);
    EXPECT_FALSE(AllAt(0));
    Step();
    EXPECT_TRUE(AllAt(0));
    EXPECT_FALSE(Tools::showingSpotlights);
}

TEST_F(ToolsSpotlightsTest, HidingEndsTheRevealAtOnceAndTheMarkersGoInTheirTime) {
    struct Case {
        const char* name;
        void (*hide)();
        int frames;
    };
    // The number is the frames until the markers are clear: 6, or 0.2 s, for the ordinary fade and
    // a single one when forced.
    const Case cases[] = {{"hide", &Tools::HideSpotlights, 6}, {"force", &Tools::ForceHideSpotlights, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tools::ShowSpotlights();
        RunSeconds(1);
        c.hide();
        EXPECT_FALSE(Tools::showingSpotlights);  // before the fade has run
        // In the forced case this is Step(0), which leaves no frame in between to look at; hence
        // the condition below.
        Step(c.frames - 1);
        if (c.frames > 1) {
            EXPECT_FALSE(AllAt(0));
        }
        Step();
        EXPECT_TRUE(AllAt(0));
        // 3 s outlast a whole reveal of 2.6 s, so a surviving timeline would have shown itself or
        // left the flag set.
        RunSeconds(3);  // the killed reveal does not come back
        EXPECT_TRUE(AllAt(0));
        Tools::ShowSpotlights();  // and a new one can start right away
        Step(9);
        EXPECT_TRUE(AllAt(1));
        // Leaves the markers clear for the next row.
        Tools::ForceHideSpotlights();
        Step();
    }
}

TEST_F(ToolsSpotlightsTest, NoMarkersLeaveTheFlagSetAndThePolicePanelStopsTheReveal) {
    HUD::ShowingLost = true;
    Tools::ShowSpotlights();
    EXPECT_FALSE(Tools::showingSpotlights);
    Step(9);
    EXPECT_TRUE(AllAt(0));

    HUD::ShowingLost = false;
    // Inactive markers are not found, so no timeline starts whose end could clear the flag.
    for (auto* r : markers) r->gameObject()->SetActive(false);
    Tools::ShowSpotlights();
    EXPECT_TRUE(Tools::showingSpotlights);
    Tools::HideSpotlights();
    EXPECT_TRUE(Tools::showingSpotlights);  // nothing to hide: left as it was
    RunSeconds(3);
    EXPECT_TRUE(Tools::showingSpotlights);
    EXPECT_TRUE(AllAt(0));
}

TEST_F(ToolsSpotlightsTest, TheBackButtonShowsAndHidesItsVisibleChild) {
    Tools::HideBackButton();  // none yet: nothing
    Tools::EndBackHide();
    // The child is switched, not its parent, and ShowBackButton must find it again while it is
    // inactive.
    GameObject* back = GameObject::Create("Back", GameObject::Create("BackButton"));
    Tools::HideBackButton();
    EXPECT_FALSE(back->activeSelf());
    Tools::ShowBackButton();
    EXPECT_TRUE(back->activeSelf());
    Tools::EndBackHide();
    EXPECT_FALSE(back->activeSelf());

    GameObject* arrow = GameObject::Create("ArrowLeft");
    arrow->SetTag("Arrow");
    Tools::TurnOffArrows();
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(ToolsSpotlightsTest, AHiddenButtonIsDisabledAndClearAndShowingItBringsItBack) {
    GameObject* obj = GameObject::Create("HintButton");
    auto* button = obj->AddComponent<Engine::Button>();
    auto* image = obj->AddComponent<Engine::Image>();
    // The channels differ, so the green check below can tell a cleared alpha from a replaced
    // colour.
    image->color = {0.5f, 0.25f, 0.75f, 1.0f};
    Tools::HideButton("HintButton");
    EXPECT_FALSE(button->enabled());
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_FLOAT_EQ(image->color.g, 0.25f);
    Tools::ShowButton("HintButton");
    EXPECT_TRUE(button->enabled());
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);

    Tools::HideButton("Nobody");
    Tools::ShowButton("Nobody");
    // Both calls name the same absent object, yet one miss is recorded for it.
    EXPECT_EQ(world().log().misses().at("object Nobody"), 1);
}

}  // namespace
