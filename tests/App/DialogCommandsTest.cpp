/*
 * Drives conversations and shouts in the test room by script and checks both the exit code and the
 * printed text. Most tests go through Run, which returns the code and fills a string; the last
 * keeps a runner of its own, because it must flip a game flag between two commands.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Scripts/Constants/General.h"
#include "tests/App/TestRoomRunnerFixture.h"

namespace {

// The runner on the test room with its dialog script loaded.
using DialogCommandsTest = AppTest::TestRoomRunnerFixture;

TEST_F(DialogCommandsTest, AConversationPlaysThroughTapsChoicesAndTheMenuUntilItsFarewell) {
    std::string out;
    const int code = Run(
        "tap Guard\n"
        "expect dialog guard.hello\n"
        "expect pref OilStation CharacterTalkedGuard true\n"
        "expect dialog guard.hello\n"  // several expectations read the same command
        "tap Guard\n"
        "expect options guard.options\n"
        "# a tap on the menu would take whichever choice lies under it\n"
        "expect refused next\n"
        "expect options guard.options\n"
        "choose 1\n"
        "expect dialog guard.ask.rig\n"
        "# the first line stays 10 s; a tap moves on, and the control line goes back to the menu\n"
        "next\n"
        "expect options guard.options\n"
        "choose 2\n"
        "expect dialog guard.bye\n"
        "tap Barrel\n"
        "expect shout barrel.closed\n"
        "tap Barrel\n"
        "look\n",
        out);
    // Zero means every expectation in the script held, the refused next included. The text looked
    // for below spans three commands, so it also fails if anything else is printed between them.
    EXPECT_EQ(code, 0) << out;
    // What choose 1, next and choose 2 left on screen.
    EXPECT_TRUE(EngineTest::Contains(out, "dialog guard.ask.rig: You: What about the rig?\n"
                                          "options guard.options:\n  1. Ask about the rig\n  2. Leave\n"
                                          "the conversation is over\n"))
        << out;
    EXPECT_TRUE(EngineTest::Contains(out, "shout barrel.closed: Still shut.")) << "the shout's second line: " << out;
}

TEST_F(DialogCommandsTest, TheViewShowsTheMenuOnceAndItsWordsAreTextsOnScreen) {
    std::string out;
    // The first tap brings the guard's greeting, the second the menu. The expected text is only
    // part of "Ask about the rig" and differs in case, so the search has to ignore case and match
    // inside a text.
    EXPECT_EQ(Run("tap Guard\ntap Guard\nexpect text about the RIG\nlook\n", out), 0) << out;
    EXPECT_TRUE(EngineTest::Contains(out, "options guard.options:\n  1. Ask about the rig\n  2. Leave\n")) << out;
    EXPECT_FALSE(EngineTest::Contains(out, "[Option0]")) << "the choices' widgets are the menu's lines: " << out;
}

TEST_F(DialogCommandsTest, CommandsThatDoNotFitWhatShowsFailClearly) {
    // The cases depend on their order: the third makes the guard say hello, which the fourth finds
    // already done. Placed before it, the fourth's single tap would bring the greeting, and next
    // would have a line to advance.
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"next\n", "nothing to advance"},
        {"choose 1\n", "no option menu shows"},
        {"tap Guard\ntap Guard\nchoose 3\n", "choose takes a number from 1 to 2: 1. Ask about the rig, 2. Leave"},
        // The guard has said hello by now: the first tap brings the menu.
        {"tap Guard\nnext\n", "choose an option: choose N (1. Ask about the rig, 2. Leave)"},
        {"tap Barrel\nexpect shout lamp.off\n", "expected the shout \"lamp.off\", shown since the last command: barrel.closed"},
        {"tap Barrel\nwait 1\nexpect shout barrel.closed\n", "shown since the last command: none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::string out;
        EXPECT_EQ(Run(c.script, out), 1) << out;
        EXPECT_TRUE(EngineTest::Contains(out, c.failure)) << out;
    }
}

}  // namespace

namespace {

// While the room holds its actions a tap on a scene object goes unanswered: the game refuses it.
TEST_F(DialogCommandsTest, ATapWhileTheRoomHoldsItsActionsIsRefusedAsBusy) {
    App::Runner runner(Options());
    std::ostringstream started;
    ASSERT_TRUE(runner.Start(started)) << started.str();
    General::ActionsInactive = true;
    const auto busy = runner.interpreter().Execute("tap Barrel");
    EXPECT_TRUE(busy.refused);
    EXPECT_TRUE(EngineTest::Contains(busy.message, "the room is busy")) << busy.message;
    // The prefix turns the result round: ok while the inner tap is refused, not ok once the flag
    // is cleared and the tap goes through.
    EXPECT_TRUE(runner.interpreter().Execute("expect refused tap Barrel").ok);
    General::ActionsInactive = false;
    EXPECT_FALSE(runner.interpreter().Execute("expect refused tap Barrel").ok) << "the barrel answers again";
}

}  // namespace
