/*
 * Drives an App::Runner on the test room with commands held in string streams, then searches the
 * captured output for expected phrases. Each test first builds the runner from the fixture's
 * options and reloads the TestRoom wording, and only then plays or runs a script. The last test
 * goes past the printed text and asks the interpreter directly for its completions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tests/App/TestRoomRunnerFixture.h"

namespace {

// The terminal game on the test room: every command answered with what came of it, and the
// words the line editor completes.
using PlayAnswersTest = AppTest::TestRoomRunnerFixture;

TEST_F(PlayAnswersTest, EveryCommandIsAnsweredWithWhatCameOfIt) {
    App::RunnerOptions o = Options();
    o.mode = App::RunnerOptions::Mode::Play;
    App::Runner runner(o);
    LocalizationManager::Reload("TestRoom");
    std::istringstream in("tap IronRod\nwait 0\ntap Barrel\nquit\n");
    std::ostringstream out;
    ASSERT_EQ(runner.Play(in, out, false), 0) << out.str();
    const std::string seen = out.str();
    // Each phrase is looked for on its own, so neither their order nor the number of times they
    // appear is checked.
    for (const char* answer : {"picked up Iron rod [IronRod]\n", "nothing happens\n", "It will not open.\n", "- tap: Iron rod [IronRod]\n"})
        EXPECT_TRUE(EngineTest::Contains(seen, answer)) << answer;
}

TEST_F(PlayAnswersTest, AVerboseRunAnswersAsPlayDoesAndAPlainOneDoesNot) {
    // One save for both runs: each picks up a thing of its own.
    const struct {
        bool verbose;
        const char* item;
    } runs[] = {{false, "IronRod"}, {true, "ConcreteBlock"}};
    for (const auto& run : runs) {
        App::RunnerOptions o = Options();
        o.verbose = run.verbose;
        App::Runner runner(o);
        LocalizationManager::Reload("TestRoom");
        std::istringstream in(std::string("tap ") + run.item + "\n");
        std::ostringstream out;
        ASSERT_EQ(runner.RunScript(in, "answers", out), 0) << out.str();
        // Equality covers both directions: the plain run with IronRod must not contain the phrase,
        // the verbose run with ConcreteBlock must.
        EXPECT_EQ(EngineTest::Contains(out.str(), "picked up "), run.verbose) << out.str();
    }
}

TEST_F(PlayAnswersTest, CompletionOffersCommandsExpectationsAndTheNamesTheViewShows) {
    App::Runner runner(Options());
    LocalizationManager::Reload("TestRoom");
    std::istringstream none("");
    std::ostringstream out;
    ASSERT_EQ(runner.RunScript(none, "empty", out), 0) << out.str();
    auto& cmd = runner.interpreter();
    // Asks for the completions anew at each call, so a later check sees what an executed command
    // changed; the word must match a whole completion, not a part.
    auto offers = [&](const std::string& before, const std::string& word) {
        const auto words = cmd.Completions(before);
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    EXPECT_TRUE(offers("", "tap"));
    EXPECT_TRUE(offers("", "step"));
    EXPECT_TRUE(offers("expect ", "absent"));
    EXPECT_TRUE(offers("tap ", "IronRod"));
    EXPECT_FALSE(offers("tap ", "GridItem0")) << "the shut briefcase's slots";
    cmd.Execute("tap IronRod");
    EXPECT_TRUE(offers("select ", "IronRod")) << "a held item";
}

}  // namespace
