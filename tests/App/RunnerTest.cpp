/*
 * Drives the game through its text interface and checks what it prints, the exit codes it gives
 * and the files it leaves. Many tests build a Runner in process, feed it a script or piped input
 * from a string stream and search the captured output. Others start the built binary through a
 * shell, because argument handling, exit status and terminal input exist there alone. The fixture
 * gives each of its tests a new data folder under /tmp, which every run inside that test shares,
 * and removes it afterwards. Across the tests 0 stands for success, 1 for a script or input that
 * failed, and 2 for a run that could not start.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "App/CommandLine.h"
#include "App/Runner.h"
#include "Engine/Debug.h"
#include "tests/Engine/WorldFixture.h"

namespace {

// Keeps a failure message readable when the output under test is huge; a text shorter than 300
// characters comes back whole.
std::string Cut(const std::string& text) { return text.substr(0, 300); }

// A file that cannot be opened reads as an empty string, so a missing output file shows up as a
// failed search in the caller, not as an error here.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts matches that do not overlap, since the search goes on behind the whole match: "aa" is
// found twice in "aaaa". The part must not be empty, or the position would never move on and the
// loop would not end.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// Holds the data folder and the helpers that start a runner on it. The folder is made anew for
// each test, so progress saved by one test cannot change the outcome of another.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/paleharbor-runner-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dataDir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dataDir_); }

    // Starts in the Demo room in script mode. A test of the game's own start must clear firstScene
    // first, and a test of play must change the mode.
    App::RunnerOptions Options(bool strict = false) {
        App::RunnerOptions o;
        o.mode = App::RunnerOptions::Mode::Run;
        o.firstScene = "Demo";
        o.dataDir = dataDir_;
        o.assetsRoot = PALEHARBOR_ASSETS_DIR;
        o.strict = strict;
        return o;
    }

    // Each call makes a new Runner, so scenes and objects do not carry over between two calls, but
    // both work on the same data folder. The output is replaced, not appended to, so a caller can
    // reuse one string.
    int Run(const std::string& script, std::string& output, bool strict = false) {
        App::Runner runner(Options(strict));
        std::istringstream in(script);
        std::ostringstream out;
        const int code = runner.RunScript(in, "demo.script", out);
        output = out.str();
        return code;
    }

    std::string dataDir_;
};

// The script has no "wait" at all: the door is expected active on the line right after the button,
// though its delayed call is two seconds off. That holds only if a command lets pending game time
// run out before the next line is read. The last line also shows that coming back loads the room
// afresh, with the door shut again.
TEST_F(RunnerTest, DemoScriptPlaysButtonsDelayedCallsRoutinesAndSceneChange) {
    std::string out;
    const int code = Run(
        "expect scene Demo\n"
        "# the door opens by a delayed call two seconds after the button\n"
        "press DoorButton\n"
        "expect active Door\n"
        "tap Lamp\n"
        "expect active Lamp/Light\n"
        "tap Lamp\n"
        "expect inactive Lamp/Light\n"
        "tap Door\n"
        "expect scene DemoOutside\n"
        "press BackButton\n"
        "expect scene Demo\n"
        "expect inactive Door\n",
        out);
    EXPECT_EQ(code, 0) << out;
}

TEST_F(RunnerTest, FailedExpectationStopsWithLineNumberAndWhatItSaw) {
    std::string out;
    const int code = Run("expect scene Demo\n\nexpect scene Elsewhere\nexpect scene Demo\n", out);
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("demo.script:3: "), std::string::npos) << out;
    EXPECT_NE(out.find("saw \"Demo\""), std::string::npos) << out;
}

// A missing object satisfies neither "active" nor "inactive", so a misspelt name cannot let an
// expectation pass. The last two cases show that a line that cannot be understood ends the script
// with the same code 1 as a failed expectation.
TEST_F(RunnerTest, ExpectationsOnObjectStates) {
    struct Case {
        const char* script;
        int code;
        const char* seen;
    };
    const Case cases[] = {
        {"expect active Door\n", 1, "it is inactive"},
        {"expect inactive Lamp\n", 1, "it is active"},
        {"expect active Nowhere\n", 1, "no such object"},
        {"expect inactive Nowhere\n", 1, "no such object"},
        {"bogus command\n", 1, "unknown command"},
        {"wait forever\n", 1, "number of seconds"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(Run(c.script, out), c.code) << c.script;
        EXPECT_NE(out.find(c.seen), std::string::npos) << c.script << out;
    }
}

TEST_F(RunnerTest, MissesAreCountedAndFailOnlyUnderStrict) {
    std::string out;
    EXPECT_EQ(Run("tap Ghost\nexpect scene Demo\n", out, false), 0) << out;
    EXPECT_NE(out.find("missing object \"Ghost\""), std::string::npos) << out;
    EXPECT_EQ(Run("tap Ghost\nexpect scene Demo\n", out, true), 1) << out;
    EXPECT_NE(out.find("demo.script:1: strict"), std::string::npos) << out;
}

TEST_F(RunnerTest, WaitAdvancesGameTimeForRoutines) {
    App::Runner runner(Options());
    std::istringstream in("");
    std::ostringstream out;
    // An empty script is enough to bring the first scene in. The runner stays alive after it, so
    // the commands below go straight to its interpreter and each answer can be checked by itself.
    ASSERT_EQ(runner.RunScript(in, "empty", out), 0);
    auto& cmd = runner.interpreter();
    ASSERT_TRUE(cmd.Execute("press GreetButton").ok);
    EXPECT_NE(cmd.Execute("look").message.find("sound: ButtonClick"), std::string::npos) << "the cue of the last command";
    // The countdown settles to its end: nothing is left due afterwards.
    ASSERT_TRUE(cmd.Execute("press CountdownButton").ok);
    // No time is passed by hand between the press and this look, so the text of the countdown's
    // end can be there only if the press itself ran the countdown out.
    auto look = cmd.Execute("look").message;
    EXPECT_NE(look.find("Lift-off."), std::string::npos) << look;
}

// An unknown mission gives 2, apart from the 1 of a failing script, since no script line ever gets
// to run. Strict is on, so a missing object met while a script line runs would turn an expected 0
// into 1.
TEST_F(RunnerTest, TheGameStartsAtTheMenuAndAChosenMissionThroughItsBriefingsPlay) {
    struct Case {
        const char* mission;
        int code;
        const char* script;
    };
    const Case cases[] = {
        {"", 0, "expect scene Menu\n"},
        {"OilStation", 0,
         "expect scene OilStationPlatform\nexpect pref OilStation_unlocked true\nexpect pref CurrentMission OilStation\n"
         "expect pref LastScenePlayedGlobal OilStationPlatform\n"},
        // What the first room plays as it comes in is the first command's to expect.
        {"Swamp", 0, "expect sound LoopFire\n"},
        {"Nowhere", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        App::RunnerOptions o = Options(true);
        // Options() names the Demo room; left in place it would compete with the start at the menu
        // or at the mission that this test is about.
        o.firstScene.clear();
        o.mission = c.mission;
        App::Runner runner(o);
        std::istringstream in(c.script);
        std::ostringstream out;
        EXPECT_EQ(runner.RunScript(in, "start.script", out), c.code) << out.str();
    }
}

// Piped play's first screen says what the first room played as it came in.
TEST_F(RunnerTest, PipedPlaysFirstScreenHasTheFirstRoomsSounds) {
    App::RunnerOptions o = Options();
    o.mode = App::RunnerOptions::Mode::Play;
    o.firstScene.clear();
    o.mission = "Swamp";
    App::Runner runner(o);
    // With "quit" as the whole input no command asks for a view, so the sound line has to come
    // from the screen printed at the start.
    std::istringstream in("quit\n");
    std::ostringstream out;
    ASSERT_EQ(runner.Play(in, out, false), 0) << out.str();
    EXPECT_NE(out.str().find("sound: LoopFire (loop)\n"), std::string::npos) << out.str();
}

// std::system hands back a wait status, from which WEXITSTATUS takes the exit code. In the piped
// case the shell reports the last command of the pipe, which is the game and not printf.
TEST_F(RunnerTest, BinaryExitCodes) {
    const std::string script = dataDir_ + "/fail.script";
    std::ofstream(script) << "expect scene Nope\n";
    const std::string base = std::string(PALEHARBOR_BINARY) + " run " + script + " --data-dir " + dataDir_ + " >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(base.c_str())), 1);
    const std::string play = "printf 'look\\nquit\\n' | " + std::string(PALEHARBOR_BINARY) + " play --data-dir " + dataDir_ +
                             " >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(play.c_str())), 0);
    // "run" with no script named is a usage error, hence 2.
    const std::string bad = std::string(PALEHARBOR_BINARY) + " run >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(bad.c_str())), 2);
}

// On a terminal (a pseudo-terminal from script(1)) play reads through the line editor: a tab
// completes "Pan" to the pager's "Panel", and the tap closes the pager.
TEST_F(RunnerTest, OnATerminalPlayCompletesNamesTheViewShows) {
    if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "no script(1) for a terminal";
    const std::string output = dataDir_ + "/play.out";
    // The doubled backslashes reach the shell's printf as \t and \n, which it turns into a tab and
    // an end of line. The -e of script passes on the game's exit code, and timeout would give 124
    // if the game hung, so a hang fails the check for 0 below.
    const std::string play = "printf 'tap Pan\\t\\nquit\\n' | timeout 60 script -qec '" + std::string(PALEHARBOR_BINARY) +
                             " play --mission OilStation --data-dir " + dataDir_ + "' /dev/null >" + output + " 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(play.c_str())), 0);
    std::ifstream in(output);
    std::stringstream seen;
    seen << in.rdbuf();
    EXPECT_NE(seen.str().find("closed Pager"), std::string::npos) << seen.str();
}

// Two bounds are at work. A line over 65536 bytes is refused before it is taken as a command; a
// shorter one is handled, but cut wherever it is echoed or quoted.
TEST_F(RunnerTest, HostileInputIsRefusedReadably) {
    std::string out;
    EXPECT_EQ(Run("look\n" + std::string(100000, 'x') + "\nlook\n", out), 1);
    EXPECT_NE(out.find("demo.script:2: line refused: longer than 65536 bytes"), std::string::npos) << out.substr(0, 500);
    // 5000 bytes is under the line bound, so this line is taken as a command and fails as one; the
    // message shows its first 200 characters and its full length.
    EXPECT_EQ(Run(std::string(5000, 'y') + "\n", out), 1);
    EXPECT_NE(out.find("demo.script:1: " + std::string(200, 'y') + "... (5000 bytes)"), std::string::npos) << out.substr(0, 500);
    EXPECT_LT(out.size(), 1000u) << "the echo and the message are cut";

    // Play treats the same refusal more gently than a script does: the long line is dropped and
    // the "quit" after it is still read, which gives 0.
    App::Runner runner(Options());
    std::istringstream in(std::string(70000, 'z') + "\nquit\n");
    std::ostringstream played;
    EXPECT_EQ(runner.Play(in, played, false), 0) << "the game goes on after a refused line";
    EXPECT_NE(played.str().find("line refused"), std::string::npos);

    const std::string folder = std::string(PALEHARBOR_BINARY) + " run " + dataDir_ + " --data-dir " + dataDir_ + " >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(folder.c_str())), 2) << "a folder is no script";
}

// Input without an end of line: `run` refuses the line as soon as it passes the bound and stops;
// piped `play` refuses it, skips its rest for a while and then gives the input up. Neither waits
// for a newline that never comes.
TEST_F(RunnerTest, AnEndlessLineIsRefusedWithoutWaitingForItsEnd) {
    struct Endless : std::streambuf {
        // Hands out the same 4096 zero bytes again on every refill and never reports the end of
        // the stream. A zero byte is no end of line, so a reader that waits for one would never
        // return.
        int_type underflow() override {
            setg(block, block, block + sizeof block);
            return traits_type::to_int_type(block[0]);
        }
        char block[4096] = {};
    };
    {
        Endless endless;
        std::istream in(&endless);
        App::Runner runner(Options());
        std::ostringstream out;
        EXPECT_EQ(runner.RunScript(in, "endless", out), 1);
        EXPECT_NE(out.str().find("endless:1: line refused: longer than 65536 bytes"), std::string::npos) << Cut(out.str());
    }
    {
        Endless endless;
        std::istream in(&endless);
        App::Runner runner(Options());
        std::ostringstream out;
        EXPECT_EQ(runner.Play(in, out, false), 1);
        EXPECT_NE(out.str().find("line refused"), std::string::npos) << Cut(out.str());
        EXPECT_NE(out.str().find("input refused: no end of line"), std::string::npos) << Cut(out.str());
    }
    for (const char* command : {" run /dev/zero", " play < /dev/zero"}) {
        // A game that hung would be stopped by timeout with 124, not 1, so the check below tells a
        // refusal from a hang.
        const std::string line = "timeout 120 " + std::string(PALEHARBOR_BINARY) + command + " --data-dir " + dataDir_ + " >/dev/null 2>&1";
        EXPECT_EQ(WEXITSTATUS(std::system(line.c_str())), 1) << command;
    }
}

// The binary's usage in each way of asking for it, on standard output; command words (and the
// expect form's word) in any case; an unknown word named with the nearest command when one is near.
TEST_F(RunnerTest, HelpFlagsCommandWordsInAnyCaseAndTheNearestCommand) {
    const std::string usage = "usage: paleharbor play";
    // A misspelt command ends the script with 1, while a misspelt object is a plain miss and
    // leaves 0, as strict is off here. Help wins over the other arguments: the data folder in the
    // fourth case need not exist.
    const struct {
        std::string args;    // after the binary; a script's lines when `script` is set
        const char* script;  // run on the Demo room, else none
        int code;
        std::string out;  // on standard output
    } cases[] = {
        {"--help", nullptr, 0, usage},
        {"-h", nullptr, 0, usage},
        {"help", nullptr, 0, usage},
        {"play --data-dir /nowhere --help", nullptr, 0, usage},
        {"run", "EXPECT scene Demo\nLook\nTAP Lamp\nExpect Active Lamp/Light\nexpect No Window\n", 0, "button: "},
        {"run", "tapp Lamp\n", 1, "unknown command \"tapp\": did you mean tap?"},
        {"run", "Prss DoorButton\n", 1, "unknown command \"Prss\": did you mean press?"},
        {"run", "xyzzy\n", 1, "unknown command \"xyzzy\" (try help)"},
        {"run", "expect scen Demo\n", 1, "unknown expectation \"scen\": did you mean scene?"},
        // A name nothing on screen has: the nearest one that can be tapped, when one is near.
        {"run", "tap Lmap\n", 0, "there is no \"Lmap\" to tap: did you mean Lamp?"},
        {"run", "press DorButton\n", 0, "did you mean DoorButton?"},
        {"run", "tap Zebra\n", 0, "there is no \"Zebra\" to tap\n"},
    };
    const std::string script = dataDir_ + "/case.script", output = dataDir_ + "/out";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script ? c.script : c.args);
        std::string args = c.args;
        if (c.script) {
            // The unnamed stream is closed at the end of this statement, so the script is wholly
            // on disk before the binary starts.
            std::ofstream(script) << c.script;
            args += " " + script + " --scene Demo --data-dir " + dataDir_;
        }
        // Standard error is thrown away, so a text found in the file is known to have gone to
        // standard output.
        const std::string line = std::string(PALEHARBOR_BINARY) + " " + args + " >" + output + " 2>/dev/null";
        EXPECT_EQ(WEXITSTATUS(std::system(line.c_str())), c.code);
        EXPECT_TRUE(EngineTest::Contains(ReadFile(output), c.out));
    }
}

// Play keeps its log in the data folder's paleharbor.log, each line with its time and level: a
// warning or an info line is in the file and on the screen only with --verbose; an error is said
// in words once, however often it came; a file that cannot be opened is said and the game goes on.
TEST_F(RunnerTest, PlayKeepsItsLogInTheDataFolder) {
    const struct {
        const char* name;
        bool verbose;
        bool blocked;  // paleharbor.log is a folder
    } cases[] = {{"plain", false, false}, {"verbose", true, false}, {"blocked", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App::RunnerOptions o = Options();
        o.mode = App::RunnerOptions::Mode::Play;
        o.verbose = c.verbose;
        // Neither of the two folder levels exists yet, except in the blocked case, where the next
        // lines create them.
        o.dataDir = dataDir_ + "/" + c.name + "/new";  // made by the game
        const std::string log = o.dataDir + "/paleharbor.log";
        // A folder standing at the log's own path makes opening it as a file fail, whatever rights
        // the test runs with.
        if (c.blocked) std::filesystem::create_directories(log);
        App::Runner runner(o);
        // These are logged after the runner is built but before Play begins, so the checks also
        // cover messages that come ahead of the first screen.
        Engine::Debug::Log("the lamp is lit");
        for (int i = 0; i < 2; ++i) Engine::Debug::LogError("the lamp's wiring is off");
        std::istringstream in("tap Ghost\nquit\n");
        std::ostringstream played;
        ASSERT_EQ(runner.Play(in, played, false), 0) << played.str();
        const std::string out = played.str(), kept = c.blocked ? "" : ReadFile(log);
        EXPECT_EQ(EngineTest::Contains(out, "! warning: missing object \"Ghost\""), c.verbose) << out;
        EXPECT_EQ(EngineTest::Contains(out, "! log: the lamp is lit"), c.verbose) << out;
        EXPECT_EQ(Count(out, "! error: the lamp's wiring is off\n"), c.verbose ? 2u : 0u) << out;
        // The sentence points to the log for details only when there is a log; in the blocked case
        // it ends after the message.
        const std::string said = "! something went wrong: the lamp's wiring is off" +
                                 (c.blocked ? std::string("\n") : " (details in " + log + ")\n");
        EXPECT_EQ(Count(out, said), c.verbose ? 0u : 1u) << out;
        EXPECT_EQ(Count(out, "! the log cannot be kept in " + log), c.blocked ? 1u : 0u) << out;
        if (c.blocked) continue;
        EXPECT_TRUE(EngineTest::Contains(kept, " warning: missing object \"Ghost\"\n"));
        EXPECT_TRUE(EngineTest::Contains(kept, " info: the lamp is lit\n"));
        EXPECT_EQ(Count(kept, " error: the lamp's wiring is off\n"), 2u) << kept;
        // Spot checks of the first line against the shape YYYY-MM-DD HH:MM:SS.mmm: index 4 is a
        // dash, 13 a colon and 19 a point.
        EXPECT_EQ(kept.substr(4, 1) + kept.substr(13, 1) + kept.substr(19, 1), "-:.") << "a time first: " << kept;
    }
}

// `help` lists the player's commands, each with what it does; `help scripts` the script author's
// commands and every "expect" form. Every command is in exactly one of them.
TEST_F(RunnerTest, HelpListsThePlayersCommandsAndHelpScriptsTheRest) {
    App::Runner runner(Options());
    std::istringstream none("");
    std::ostringstream started;
    ASSERT_EQ(runner.RunScript(none, "empty", started), 0);
    auto& cmd = runner.interpreter();
    const std::string player = cmd.Execute("help").message, scripts = cmd.Execute("help scripts").message;
    // The line break and indent in front and the space behind make the usage match as a whole
    // entry: "look" inside a description does not count, nor would "choose N" match a longer word
    // that begins with N.
    auto lists = [](const std::string& help, const std::string& usage) { return help.find("\n  " + usage + " ") != std::string::npos; };
    const struct {
        const char* usage;
        bool players;
    } cases[] = {
        {"look", true}, {"tap OBJECT", true}, {"press BUTTON", true}, {"drag OBJECT to OBJECT", true},
        {"set CONTROL VALUE", true}, {"key KEY", true}, {"wait SECONDS", true}, {"inventory", true},
        {"select ITEM", true}, {"use ITEM on OBJECT", true}, {"view ITEM", true}, {"combine ITEM ITEM", true},
        {"next", true}, {"choose N", true}, {"help [scripts]", true}, {"quit", true},
        {"step SECONDS [COMMAND...]", false}, {"pref KEY [NAME]", false}, {"progress MISSION", false},
        {"online [SECONDS]", false}, {"remote KEY VALUE", false}, {"expect WHAT ...", false},
        {"expect scene NAME", false}, {"expect text WORDS", false}, {"expect no item ITEM", false},
        {"expect refused COMMAND...", false}, {"expect pref KEY [NAME] VALUE", false}, {"expect reads OBJECT TEXT", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lists(player, c.usage), c.players) << c.usage << "\n" << player;
        EXPECT_EQ(lists(scripts, c.usage), !c.players) << c.usage << "\n" << scripts;
    }
    // Every command somewhere, once; every player's command with a description of its own.
    for (const std::string& name : cmd.Completions("")) {
        // Only the start of an entry is compared here, because a completion is the bare command
        // word while the help goes on with its arguments. Two unequal booleans mean exactly one
        // list has it.
        const bool inPlayers = player.find("\n  " + name) != std::string::npos;
        const bool inScripts = scripts.find("\n  " + name) != std::string::npos;
        EXPECT_NE(inPlayers, inScripts) << name;
    }
    std::istringstream lines(player);
    for (std::string line; std::getline(lines, line);) {
        // Headings are not indented and notes open with a bracket; neither is a command that needs
        // a description.
        if (line.rfind("  ", 0) != 0 || line[2] == '(') continue;
        // The indent is two spaces, so three in a row can only come from the gap between a usage
        // and its description.
        EXPECT_NE(line.find("   "), std::string::npos) << "no description: " << line;
    }
    EXPECT_FALSE(cmd.Execute("help me").ok);
}

// The nearest candidate within a few edits for the word's length, in any case; none for a word
// too short to guess from or too far from every candidate.
TEST(CommandLine, ClosestNamesOnlyANearCandidate) {
    // Swapped neighbours count as a small slip: "TPA" still gives tap, and "invntroy", with a
    // letter missing and two swapped, gives inventory. The allowance grows with the word: two
    // extra letters are too many in "tappp", and "tp" gets no guess though it is one letter from
    // tap.
    const std::vector<std::string> commands{"choose", "inventory", "look", "press", "quit", "select", "tap", "use"};
    const std::pair<const char*, const char*> cases[] = {
        {"tap", "tap"},   {"tapp", "tap"},    {"TPA", "tap"},           {"lok", "look"},   {"pres", "press"},
        {"slect", "select"}, {"invnetory", "inventory"}, {"invntroy", "inventory"}, {"tappp", ""}, {"tp", ""},
        {"xyzzy", ""},   {"", ""},
    };
    for (auto [word, closest] : cases) EXPECT_EQ(App::CommandLine::Closest(word, commands), closest) << word;
    EXPECT_EQ(App::CommandLine::Closest("tapp", {}), "");
}

// The refused forms include several that strtof would take: hexadecimal, infinity, a leading
// space. "1e400" is refused as too large for the type, not turned into infinity, and no text may
// be left over behind the number.
TEST(CommandLine, NumbersAreDecimalOnly) {
    const std::pair<const char*, float> good[] = {{"2", 2.0f}, {"-1.5", -1.5f}, {"+3", 3.0f}, {".5", 0.5f}, {"1e2", 100.0f}};
    for (auto [text, value] : good) EXPECT_EQ(App::CommandLine::ParseNumber(text), value) << text;
    for (const char* text : {"0x10", "0x1p3", "inf", "-nan", "1e400", "", "1,5", " 2", "2 ", "++1", "+-1", "-"})
        EXPECT_EQ(App::CommandLine::ParseNumber(text), std::nullopt) << text;
}

}  // namespace
