/*
 * Feeds short command scripts to a runner and judges them by the exit code and the printed text: 0
 * when each line held, 1 when one failed. Scripts go either to the fixture's room or, through a
 * helper, to a real mission's room with the real assets. The timing test instead plays an empty
 * script to get a live world, then sends single commands to the interpreter and reads the world's
 * clock.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Engine/World.h"
#include "tests/App/TestRoomRunnerFixture.h"

namespace {

// The script expectations and "step" on the test room and on OilStation.
class ExpectationsTest : public AppTest::TestRoomRunnerFixture {
protected:
    // `script` on OilStation from a new save; its output.
    int RunOilStation(const std::string& script, std::string& output) {
        App::RunnerOptions o = Options();
        o.firstScene = "OilStationPlatform";
        o.assetsRoot = PALEHARBOR_ASSETS_DIR;  // the mission's own item sheet
        App::Runner runner(o);
        std::istringstream in(script);
        std::ostringstream out;
        const int code = runner.RunScript(in, "oilstation", out);
        // Copied whatever the exit code is, so a failing test can print what the script said.
        output = out.str();
        return code;
    }
};

TEST_F(ExpectationsTest, EachExpectationHoldsInTheTestRoom) {
    std::string out;
    // "step 0.5 tap Barrel" covers the tap and the half second after it, so the barrel's text is
    // still up for the next line. The further 3 seconds outlast it, and "expect no shout" holds
    // again.
    const int code = Run(
        "expect no window\n"
        "expect no shout   # nothing was shown yet\n"
        "\n"
        "tap IronRod\n"
        "expect sound PickedItem\n"
        "expect absent Items/IronRod   # picked up\n"
        "expect absent Ghost\n"
        "# the shout stays up while only half a second passes\n"
        "step 0.5 tap Barrel\n"
        "expect text will NOT open\n"
        "step 3\n"
        "expect no shout\n"
        "expect refused next\n",
        out);
    EXPECT_EQ(code, 0) << out;
}

TEST_F(ExpectationsTest, EachExpectationFailsWithTheScriptLineAndWhatItSaw) {
    // Each `failure` is only a part of the output. The two-line scripts that expect
    // "room.script:2:" show that lines count from 1 and that the first command passed.
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"expect absent Lamp\n", "room.script:1: expected \"Lamp\" to be absent from the view, it shows: Lamp"},
        {"expect text Nowhere\n", "expected a text with \"Nowhere\" on screen, the texts are:"},
        {"tap Lamp\nexpect sound Footsteps\n", "room.script:2: expected the sound \"Footsteps\" since the last command"},
        {"expect window Pager\n", "expected the window \"Pager\" on top, none is open"},
        {"tap Barrel\nexpect no shout\n", "room.script:2: expected no shout, shown since the last command: barrel.closed"},
        {"expect refused tap Lamp\n", "expected the game to refuse \"tap Lamp\", it took it"},
        {"expect refused bogus\n", "the command itself failed: unknown command"},
        {"step 0.1 wait 1\n", "the command alone took"},
        {"step soon\n", "step takes a number of seconds"},
        {"expect no idea\n", "expect no what?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::string out;
        // EXPECT rather than ASSERT, so one wrong message does not hide the cases after it.
        EXPECT_EQ(Run(c.script, out), 1) << out;
        EXPECT_TRUE(EngineTest::Contains(out, c.failure)) << out;
    }
}

TEST_F(ExpectationsTest, StepLetsExactlyThatMuchGameTimePass) {
    App::Runner runner(Options());
    std::istringstream none("");
    std::ostringstream out;
    // The runner keeps its world after the script ends; the steps below work on it.
    ASSERT_EQ(runner.RunScript(none, "empty", out), 0) << out.str();
    Engine::World& world = runner.world();
    for (const double seconds : {0.25, 1.0 / 30.0, 1.51, 0.0}) {
        // Read anew each round, because the clock runs on from one step to the next.
        const double before = world.clock().time;
        ASSERT_TRUE(runner.interpreter().Execute("step " + std::to_string(seconds)).ok);
        // to_string keeps six decimals: 1/30 is sent as 0.033333, about 3.3e-7 short, which the
        // 1e-6 tolerance allows.
        EXPECT_NEAR(world.clock().time - before, seconds, 1e-6) << seconds;
    }
    // At scale 0 game time stands still, so a step could never reach its second and has to be
    // refused.
    world.clock().timeScale = 0.0f;
    const auto frozen = runner.interpreter().Execute("step 1");
    EXPECT_TRUE(frozen.refused) << frozen.message;
    world.clock().timeScale = 1.0f;
}

// OilStation's tutorial blocks the view mode, and the ocean does not take the iron rod: both are
// refusals of the game, and the script goes on.
TEST_F(ExpectationsTest, ARefusedViewAndAFailedUseLetTheScriptGoOn) {
    std::string out;
    // The last line checks that the failed use left the rod in the player's hands.
    EXPECT_EQ(RunOilStation("tap Panel\n"
                            "tap IronRod\n"
                            "expect refused view IronRod\n"
                            "expect refused use IronRod on Ocean\n"
                            "expect shout does.not.work\n"
                            "expect item IronRod\n",
                            out),
              0)
        << out;
    // The reason for an expected refusal is still printed, though the script passes.
    EXPECT_TRUE(EngineTest::Contains(out, "the briefcase does not switch to that mode now")) << out;
}

// The police scene of OilStation, part by part: the sirens with the red panel at once, the radio
// with the second sprite; under the red panel the room is out of reach.
TEST_F(ExpectationsTest, StepChecksThePoliceSceneOfOilStationPartByPart) {
    std::string out;
    // The steps add up: at 1.5 seconds after the tap Cop1 is still off, at 2.5 he is on and the
    // radio has sounded within that last second.
    EXPECT_EQ(RunOilStation("tap Panel\n"
                            "tap SkipButton\n"
                            "tap DeadBody\n"
                            "select DeadBody\n"
                            "tap Railing\n"
                            "step 0.5 tap ExitMission\n"
                            "expect window RedPanel\n"
                            "expect absent Items/IronRod\n"
                            "expect refused tap Items/IronRod\n"
                            "step 1\n"
                            "expect inactive Police/Cop1\n"
                            "step 1\n"
                            "expect sound PoliceRadio1\n"
                            "expect active Police/Cop1\n",
                            out),
              0)
        << out;
    // The refusal must come from the covering window, not from some other reason the tap could
    // fail.
    EXPECT_TRUE(EngineTest::Contains(out, "\"Items/IronRod\" is covered by the window \"Continue\"")) << out;
}

}  // namespace
