/*
 * Plays short scripts of player commands through the runner and checks the briefcase by the text
 * that comes back. A run returns 0 when its commands pass, and the tests then search its output
 * for fragments. Further commands go one by one to the same runner's interpreter, so they act on
 * the room and briefcase the script left behind. Strictness decides whether a missing text fails
 * the run, so tests that expect one switch it off.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/App/TestRoomRunnerFixture.h"

namespace {

// The runner on the test rooms.
using InventoryCommandsTest = AppTest::TestRoomRunnerFixture;

TEST_F(InventoryCommandsTest, TheTestRoomScriptPlaysPickUpsTheBriefcaseItemUseAndAChangeOfRoom) {
    std::ifstream file(std::string(PALEHARBOR_TEST_ASSETS) + "/Scripts/TestRoom.script");
    std::stringstream script;
    script << file.rdbuf();
    // Reading through rdbuf leaves the state of the file stream alone, so this check reports
    // whether the file opened. It stops the test before an empty script could run.
    ASSERT_TRUE(file) << "missing the test room script";
    std::string out;
    EXPECT_EQ(Run(script.str(), out), 0) << out;
    EXPECT_TRUE(EngineTest::Contains(out, "briefcase closed: empty"));
    EXPECT_TRUE(EngineTest::Contains(out, "briefcase closed: Iron rod [IronRod], Concrete block [ConcreteBlock]"));
    EXPECT_TRUE(EngineTest::Contains(out, "A bent rod from the test room.")) << out;
    EXPECT_TRUE(EngineTest::Contains(out, "selected: Concrete block [ConcreteBlock]"));
}

// The same script runs twice, with strictness as the difference: the missing description gives
// exit code 1 in the first run, and 0 with a placeholder in the second.
TEST_F(InventoryCommandsTest, AnItemWithoutDescriptionFailsAStrictRunAndOnlyWarnsOtherwise) {
    const std::string script = "tap DoorArrow\ntap Lid\nview Lid\n";
    std::string out;
    EXPECT_EQ(Run(script, out), 1) << out;
    EXPECT_TRUE(EngineTest::Contains(out, "item description")) << out;

    App::RunnerOptions lenient = Options();
    lenient.strict = false;
    App::Runner runner(lenient);
    LocalizationManager::Reload("TestRoom");
    std::istringstream in(script);
    std::ostringstream seen;
    EXPECT_EQ(runner.RunScript(in, "lenient", seen), 0) << seen.str();
    EXPECT_TRUE(EngineTest::Contains(seen.str(), "(no description)")) << seen.str();
}

TEST_F(InventoryCommandsTest, SelectingShowsInTheViewAndAnItemNotHeldIsAClearFailure) {
    App::Runner runner(Options());
    std::istringstream script("tap IronRod\nselect IronRod\nlook\nuse IronRod on Lamp\nlook\n");
    std::ostringstream out;
    ASSERT_EQ(runner.RunScript(script, "select", out), 0) << out.str();
    const std::string seen = out.str();
    // Each of the two looks prints the scene line. The inner find gives the first one and the
    // outer search starts one character past it, so this is where the second look begins. With no
    // scene line at all, npos + 1 wraps to 0 and the outer find still gives npos, which the
    // assertion below catches.
    const size_t refused = seen.find("scene: TestRoom", seen.find("scene: TestRoom") + 1);
    ASSERT_NE(refused, std::string::npos) << seen;
    const std::string selected = seen.substr(0, refused), after = seen.substr(refused);
    EXPECT_TRUE(EngineTest::Contains(selected, "held: Iron rod [IronRod]"));
    EXPECT_TRUE(EngineTest::Contains(selected, "selected: Iron rod [IronRod]"));
    EXPECT_TRUE(EngineTest::Contains(selected, "text: MouseText: Use Iron rod on...")) << "the pointer label";
    EXPECT_TRUE(EngineTest::Contains(selected, "sound: MouseOver"));
    EXPECT_FALSE(EngineTest::Contains(after, "selected:")) << "a refused use deselects";
    EXPECT_TRUE(EngineTest::Contains(after, "held: Iron rod [IronRod]"));

    auto& cmd = runner.interpreter();
    struct Case {
        const char* line;
        const char* seen;
    };
    // These run after the refused use, with the rod still held, which is why the messages can name
    // it as the whole content. Unknown items, malformed lines and unmet expectations must all
    // fail, each with its own message.
    const Case cases[] = {
        {"select Ghost", "\"Ghost\" is not in the briefcase (it holds: Iron rod [IronRod])"},
        {"use Ghost on Barrel", "\"Ghost\" is not in the briefcase"},
        {"view Ghost", "\"Ghost\" is not in the briefcase"},
        {"use IronRod Barrel", "use ITEM on OBJECT"},
        {"expect item Ghost", "expected \"Ghost\" in the briefcase, it holds: Iron rod [IronRod]"},
        {"expect no item IronRod", "expected \"IronRod\" not in the briefcase"},
        {"expect no IronRod", "expect no item ITEM"},
        {"inventory now", "inventory takes nothing"},
    };
    for (const Case& c : cases) {
        const auto result = cmd.Execute(c.line);
        EXPECT_FALSE(result.ok) << c.line;
        EXPECT_TRUE(EngineTest::Contains(result.message, c.seen)) << c.line;
    }
    // The player's commands in help, the expectations in help scripts.
    const std::string help = cmd.Execute("help").message + cmd.Execute("help scripts").message;
    // The two help texts are searched as one, so a usage line that moves from one to the other
    // still passes.
    for (const char* usage : {"inventory", "select ITEM", "use ITEM on OBJECT", "view ITEM", "expect item ITEM",
                              "expect no item ITEM"})
        EXPECT_TRUE(EngineTest::Contains(help, usage));
}

TEST_F(InventoryCommandsTest, WithoutAHudThereIsNoBriefcase) {
    App::RunnerOptions o = Options();
    o.assetsRoot = PALEHARBOR_ASSETS_DIR;
    o.firstScene = "Demo";
    App::Runner runner(o);
    // The script has no commands, but running it brings up the first scene for the interpreter
    // calls below.
    std::istringstream none("");
    std::ostringstream out;
    ASSERT_EQ(runner.RunScript(none, "empty", out), 0) << out.str();
    const auto result = runner.interpreter().Execute("inventory");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(EngineTest::Contains(result.message, "there is no briefcase here"));
    // Without a briefcase, look leaves the held line out altogether.
    EXPECT_FALSE(EngineTest::Contains(runner.interpreter().Execute("look").message, "held:"));
}

}  // namespace

namespace {

TEST_F(InventoryCommandsTest, CombiningDragsOneSlotOntoTheOtherAndSaysWhatCameOfIt) {
    App::RunnerOptions o = Options();
    o.strict = false;  // the test room's script has no line for the refusal: its key shows
    App::Runner runner(o);
    LocalizationManager::Reload("TestRoom");
    std::istringstream script("tap IronRod\ntap ConcreteBlock\ncombine IronRod ConcreteBlock\nlook\n");
    std::ostringstream out;
    ASSERT_EQ(runner.RunScript(script, "combine", out), 0) << out.str();
    EXPECT_TRUE(EngineTest::Contains(out.str(), "shout: does.not.work")) << out.str();
    // One fragment spans both lines, so it also checks that the items stay in the order they were
    // picked up, with nothing between them.
    EXPECT_TRUE(EngineTest::Contains(out.str(), "held: Iron rod [IronRod]\nheld: Concrete block [ConcreteBlock]"));
    EXPECT_FALSE(EngineTest::Contains(out.str(), "selected: Iron rod")) << "a failed combination deselects";

    auto& cmd = runner.interpreter();
    // The first line names an item that is not held, the second leaves out the other item.
    for (const char* line : {"combine IronRod Ghost", "combine IronRod"}) EXPECT_FALSE(cmd.Execute(line).ok) << line;
    EXPECT_TRUE(EngineTest::Contains(cmd.Execute("combine IronRod Ghost").message, "\"Ghost\" is not in the briefcase"));
    EXPECT_TRUE(EngineTest::Contains(cmd.Execute("help").message, "combine ITEM ITEM"));
}

}  // namespace
