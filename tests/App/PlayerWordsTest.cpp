/*
 * Plays the OilStation tutorial through the command interpreter, with the names a player reads on
 * screen, and checks the outcome in the saved preferences and the HUD. An empty script starts the
 * game, then single commands are executed on the same interpreter. Both tests walk a table whose
 * rows build on the state left by the rows before, so the order of rows is part of the test.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "App/Runner.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/GridManager.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Prefs.h"
#include "tests/App/GameRunnerFixture.h"
#include "tests/Engine/WorldFixture.h"

namespace {

// The commands a new player types from what the game says, on OilStation's tutorial.
using PlayerWordsTest = AppTest::GameRunnerFixture;

// Read from the preferences, not from a tutorial object; 0 when no step has been stored.
int Step() { return Tools::GetPrefInt("OilStation", "TutorialStep", 0); }

// The name of the item in hand. An empty string stands alike for no HUD, no grid and nothing
// selected, so two calls can be compared without further checks.
std::string Selected() {
    GridManager* grid = HUD::Exists() ? HUD::Instance()->gridManager.Get() : nullptr;
    return grid && grid->selectedItem ? grid->selectedItem->itemName : std::string();
}

// Each instruction of the tutorial, the command typed from its words, and the step it leads to.
TEST_F(PlayerWordsTest, EachTutorialInstructionTypedFromItsWordsMovesTheTutorialOn) {
    // `says` only labels a failure; `typed` is executed and `step` is the value stored afterwards.
    // The same words do different things along the way: "tap Iron rod" picks the rod up for step 2
    // and takes it in hand for step 4. Closing the pager at the end leaves the step at 15, and
    // "IRON ROD" shows that letter case does not matter.
    const struct {
        const char* says;
        const char* typed;
        int step;
    } steps[] = {
        {"Tap the iron rod to pick it up.", "tap Iron rod", 2},
        {"Open your briefcase.", "tap Briefcase", 3},
        {"Tap the iron rod to take it in hand.", "tap Iron rod", 4},
        {"Use the iron rod on the barrel to open it.", "use Iron rod on Barrel", 5},
        {"Pick up the body.", "tap Body", 6},
        {"Open your briefcase again.", "tap Briefcase", 7},
        {"Take the body in hand.", "select Body", 8},
        {"Put the body into the open barrel.", "tap Barrel", 9},
        {"Pick up the concrete block.", "tap Concrete block", 10},
        {"Now pick up the barrel.", "tap Barrel", 11},
        {"Open your briefcase.", "tap Briefcase", 12},
        {"Drag the concrete block onto the barrel to put it inside.", "drag Concrete block to Barrel", 13},
        {"Take the barrel in hand.", "tap Barrel", 14},
        {"Throw the barrel into the ocean.", "tap Ocean", 15},
        {"(the closing message)", "tap Close the pager", 15},
        {"Open your briefcase once more.", "tap Briefcase", 16},
        {"Take the iron rod.", "select IRON ROD", 17},
        {"Put the iron rod back where you found it: leave no trace.", "drag Iron rod to Platform", 18},
    };
    App::Runner runner(Options());
    std::istringstream none("");
    std::ostringstream out;
    ASSERT_EQ(runner.RunScript(none, "start", out), 0) << out.str();
    auto& cmd = runner.interpreter();
    // The opening pager has to be closed before the first instruction can be followed; the table
    // counts from there.
    ASSERT_TRUE(cmd.Execute("tap Close the pager").ok);
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.typed) + " (" + s.says + ")");
        const auto result = cmd.Execute(s.typed);
        EXPECT_TRUE(result.ok) << result.message;
        EXPECT_EQ(Step(), s.step) << result.message;
    }
    EXPECT_TRUE(Tools::GetPrefBool("OilStation", "Success", false));
    // Leaving is done by command as well, and the scene is then asked for through the
    // interpreter's own expectation.
    EXPECT_TRUE(cmd.Execute("press Leave the mission").ok);
    EXPECT_TRUE(cmd.Execute("expect scene MissionBriefing").ok);
}

// A command the game refuses, for any reason, leaves the save, the item in hand, the open
// briefcase and the tutorial as they were.
TEST_F(PlayerWordsTest, ARefusedCommandChangesNothing) {
    App::Runner runner(Options());
    std::istringstream none("");
    std::ostringstream out;
    ASSERT_EQ(runner.RunScript(none, "start", out), 0) << out.str();
    auto& cmd = runner.interpreter();
    // The common starting point of the cases: the rod is held, the briefcase is open and nothing
    // is in hand yet.
    for (const char* line : {"tap Close the pager", "tap Iron rod", "tap Briefcase"}) ASSERT_TRUE(cmd.Execute(line).ok) << line;
    // A second railing elsewhere on the platform: a name two things that take taps share.
    Engine::GameObject* railing = Engine::GameObject::FindGlobal("Railing");
    ASSERT_TRUE(railing && railing->area);
    Engine::GameObject* twin = Engine::Instantiate(*railing, railing->parent());
    ASSERT_NE(twin, nullptr);
    // The name is set explicitly so that both objects answer to exactly "Railing", which makes the
    // typed name ambiguous.
    twin->SetName("Railing");
    twin->area = Engine::Rect{0, 0, 40, 40};

    // A null `setUp` keeps the state of the row before. The first four rows run with the briefcase
    // open, the fifth takes the rod in hand and so closes it, and from "tap Pause" on the pause
    // window covers the room. Moving a row changes which refusal it meets.
    const struct {
        const char* why;
        const char* setUp;  // brings the briefcase or a window to the state the refusal needs
        const char* line;
    } cases[] = {
        {"ambiguous, the briefcase open", nullptr, "use Iron rod on Railing"},
        {"missing, the briefcase open", nullptr, "use Iron rod on Suggestions"},
        {"missing, a drag", nullptr, "drag Iron rod to Mistletoe"},
        {"no such item held", nullptr, "use Sound recorder on Barrel"},
        // In hand, the briefcase closes.
        {"ambiguous, the briefcase closed", "tap Iron rod", "use Iron rod on Railing"},
        {"a held item is not on screen with the briefcase closed", nullptr, "tap Iron rod"},
        {"covered by the pause window", "tap Pause", "use Iron rod on Barrel"},
        {"covered, a drag", nullptr, "drag Iron rod to Ocean"},
        {"the briefcase does not open", nullptr, "view Iron rod"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.why) + ": " + c.line);
        // Done before the state is recorded below, so that the changes a set-up command makes are
        // not blamed on the refused one.
        if (c.setUp) {
            ASSERT_TRUE(cmd.Execute(c.setUp).ok) << c.setUp;
        }
        const auto save = Zeph::Prefs::Entries();
        const std::string selected = Selected();
        const int step = Step();
        const bool open = HUD::Instance()->showingInventory;
        const auto result = cmd.Execute(c.line);
        // A refusal may also come back as ok with a message that explains it; only ok with an
        // empty message counts as the command having been carried out.
        EXPECT_FALSE(result.ok && result.message.empty()) << "taken: " << result.message;
        EXPECT_EQ(Selected(), selected) << result.message;
        EXPECT_EQ(Step(), step) << result.message;
        EXPECT_EQ(HUD::Instance()->showingInventory, open) << result.message;
        // Comparing all entries also catches a change to a key other than the tutorial step, such
        // as a picked item.
        EXPECT_EQ(Zeph::Prefs::Entries(), save) << result.message;
    }
}

}  // namespace
