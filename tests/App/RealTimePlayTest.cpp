#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/Engine/WorldFixture.h"

namespace {

// The game's binary in `play` on a pseudo-terminal of its own, as a player's terminal would run it:
// what it prints is read as it comes, keys are typed into it.
class Terminal {
public:
    // `env`: variables set for the game only.
    explicit Terminal(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env = {}) {
        winsize size{};
        size.ws_row = 50;
        size.ws_col = 200;
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            std::vector<char*> argv;
            std::string binary = PALEHARBOR_BINARY;
            argv.push_back(binary.data());
            std::vector<std::string> copy = args;
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            setenv("TERM", "xterm", 1);
            for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
            execv(binary.c_str(), argv.data());
            _exit(127);
        }
    }
    ~Terminal() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }

    bool started() const { return pid_ > 0; }
    void Type(const std::string& keys) {
        for (char c : keys) {
            ASSERT_EQ(write(master_, &c, 1), 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Reads until `text` has come since `from` (an offset into what was printed), at most `seconds`.
    bool WaitFor(const std::string& text, double seconds, size_t from = 0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (output_.find(text, from) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
        }
        return true;
    }
    // Reads whatever comes for `seconds`.
    void Drain(double seconds) { WaitFor(std::string(1, '\x01'), seconds, output_.size()); }
    // The exit status once the game has ended by itself within `seconds`, else -1.
    int Exit(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            ReadSome(100);
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            }
        }
        return -1;
    }
    const std::string& output() const { return output_; }

private:
    bool ReadSome(int milliseconds) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, milliseconds) <= 0) return true;  // nothing yet; the caller's clock decides
        char buf[4096];
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) return false;  // the game has gone
        output_.append(buf, static_cast<size_t>(n));
        return true;
    }

    int master_ = -1;
    pid_t pid_ = -1;
    bool exited_ = false;
    std::string output_;
};

// Real time needs a real clock: the bounds below are generous, for a loaded machine and a
// sanitizer build.
constexpr double kLong = 90.0;

class RealTimePlayTest : public ::testing::Test {
protected:
    void SetUp() override { dataDir_ = EngineTest::MakeTempDir("paleharbor-realtime-"); }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    // The game started and waiting for a command.
    static bool Prompted(Terminal& game) { return game.started() && game.WaitFor("> ", kLong); }
    // Quits as the player does: the game's exit status.
    static int Quit(Terminal& game) {
        game.Type("quit\r");
        return game.Exit(kLong);
    }
    std::string dataDir_;
};

// A new game's story plays by itself while the player types nothing, each caption printed above
// the prompt as it comes; a command typed while it plays is answered whole, and the half-typed
// line is drawn again under what was printed.
TEST_F(RealTimePlayTest, TheStoryPlaysByItselfAndCommandsAreAnsweredMeanwhile) {
    Terminal game({"play", "--data-dir", dataDir_});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.WaitFor("\"help\" lists the commands", kLong)) << game.output();
    ASSERT_TRUE(game.WaitFor("> ", kLong)) << game.output();
    game.Type("press NewGame\r");
    ASSERT_TRUE(game.WaitFor("Pale Harbor never sleeps.", kLong)) << game.output();
    const size_t pressed = game.output().size();
    // Half a command typed; then nothing until the second caption has come by itself.
    game.Type("lo");
    ASSERT_TRUE(game.WaitFor("Tonight the phone rang for you.", kLong, pressed)) << game.output().substr(pressed);
    const size_t second = game.output().find("Tonight the phone rang for you.", pressed);
    EXPECT_TRUE(game.WaitFor("> lo", kLong, second)) << "the half-typed line under the news: " << game.output().substr(second);
    game.Type("ok\r");
    ASSERT_TRUE(game.WaitFor("scene: Sequence1", kLong, second)) << game.output().substr(second);
    const size_t looked = game.output().find("scene: Sequence1", second);
    // The answer comes whole: the view's lines follow one another without anything in between.
    EXPECT_TRUE(game.WaitFor("scene: Sequence1\r\n", kLong, second)) << game.output().substr(looked);
    game.Type("quit\r");
    EXPECT_EQ(game.Exit(kLong), 0) << game.output().substr(looked);
}

// The pause window stops a timed scene: a remark that goes after a few seconds stays while the
// game is paused, however long, and goes by itself once the game is resumed.
TEST_F(RealTimePlayTest, ThePauseStopsATimedSceneAndResumingGoesOn) {
    Terminal game({"play", "--mission", "Swamp", "--data-dir", dataDir_});
    ASSERT_TRUE(Prompted(game)) << game.output();
    game.Type("tap Panel\r");
    ASSERT_TRUE(game.WaitFor("closed Pager", kLong)) << game.output();
    game.Type("tap DeadBody\r");
    ASSERT_TRUE(game.WaitFor("far too heavy", kLong)) << game.output();
    game.Type("key Escape\r");
    ASSERT_TRUE(game.WaitFor("button: Resume", kLong)) << game.output();
    game.Drain(1.0);  // the rest of the answer
    const size_t paused = game.output().size();
    game.Drain(9.0);  // longer than the remark lasts
    EXPECT_EQ(game.output().find("far too heavy", paused), std::string::npos)
        << "nothing changes while paused: " << game.output().substr(paused);
    game.Type("look\r");
    ASSERT_TRUE(game.WaitFor("He's far too heavy", kLong, paused)) << "still on screen: " << game.output().substr(paused);
    const size_t resumed = game.output().size();
    game.Type("press Resume\r");
    ASSERT_TRUE(game.WaitFor("closed ", kLong, resumed)) << game.output().substr(resumed);
    // The remark goes by itself: a look a while later no longer shows it.
    game.Drain(6.0);
    const size_t later = game.output().size();
    game.Type("look\r");
    ASSERT_TRUE(game.WaitFor("held: nothing", kLong, later)) << game.output().substr(later);
    EXPECT_EQ(game.output().find("far too heavy", later), std::string::npos) << game.output().substr(later);
    EXPECT_EQ(Quit(game), 0);
}

// A command typed while the room changes is not lost: typed together with the door's, the tap on
// the fishing rod is carried out once the lake stands (where there is none), or said to wait;
// never dropped, never answered with the door's result. The cabin's lines go with it.
TEST_F(RealTimePlayTest, ACommandTypedWhileTheRoomChangesIsDoneInTheNewRoom) {
    Terminal game({"play", "--mission", "Swamp", "--data-dir", dataDir_});
    ASSERT_TRUE(Prompted(game)) << game.output();
    game.Type("tap Panel\r");
    ASSERT_TRUE(game.WaitFor("closed ", kLong)) << game.output();
    game.Drain(1.0);
    const size_t typed = game.output().size();
    game.Type("tap Door\rtap Fishing rod\r");
    ASSERT_TRUE(game.WaitFor("went to The lake", kLong, typed)) << game.output().substr(typed);
    ASSERT_TRUE(game.WaitFor("\"Fishing rod\"", kLong, typed)) << "the second command answered: " << game.output().substr(typed);
    game.Drain(2.0);
    const std::string after = game.output().substr(game.output().find("went to The lake", typed));
    EXPECT_EQ(game.output().find("picked up Fishing rod", typed), std::string::npos) << game.output().substr(typed);
    EXPECT_EQ(after.find("Fire"), std::string::npos) << "the cabin's lines stay: " << after;
    EXPECT_EQ(Quit(game), 0);
}

// Half a minute on the stairs, where the clock ticks, with nothing typed: its sounds are said
// when they start, not at every tick.
TEST_F(RealTimePlayTest, ARoomWithATickingClockIsQuietWhileNothingIsTyped) {
    Terminal game({"play", "--mission", "Mansion", "--data-dir", dataDir_});
    ASSERT_TRUE(Prompted(game)) << game.output();
    game.Drain(2.0);
    const size_t quiet = game.output().size();
    game.Drain(30.0);
    const std::string printed = game.output().substr(quiet);
    EXPECT_LE(std::count(printed.begin(), printed.end(), '\n'), 5) << printed;
    EXPECT_EQ(Quit(game), 0);
}

// The end of input ends the game: a terminal that hangs up, or Ctrl-D on an empty line.
TEST_F(RealTimePlayTest, TheEndOfInputEndsTheGame) {
    Terminal game({"play", "--data-dir", dataDir_});
    ASSERT_TRUE(Prompted(game)) << game.output();
    game.Type("\x04");
    EXPECT_EQ(game.Exit(kLong), 0) << game.output();
}

// Ctrl-C ends the game as quit does: the half-typed line is cleared, the game saved, and one line
// says so; the exit is a clean one.
TEST_F(RealTimePlayTest, CtrlCEndsTheGameAsQuitDoes) {
    Terminal game({"play", "--data-dir", dataDir_});
    ASSERT_TRUE(Prompted(game)) << game.output();
    game.Type("press New");
    ASSERT_TRUE(game.WaitFor("> press New", kLong)) << game.output();
    const size_t typed = game.output().size();
    game.Type("\x03");
    EXPECT_EQ(game.Exit(kLong), 0) << game.output().substr(typed);
    const std::string end = game.output().substr(typed);
    EXPECT_TRUE(EngineTest::Contains(end, "\033[JThe game is saved. Goodbye.\r\n")) << "the line cleared, then the goodbye";
    EXPECT_EQ(end.find("The game is saved."), end.rfind("The game is saved.")) << end;
}

// An e-mail sign-in tried while offline: the network client tries again about once a second and
// logs each failed attempt, but the log is in the data folder's file, not on the screen. (An https
// address at a closed loopback port: the client refuses a plain http one at once, with no tries.)
TEST_F(RealTimePlayTest, AnOfflineSignInKeepsTheScreenQuiet) {
    Terminal game({"play", "--data-dir", dataDir_}, {{"PALEHARBOR_SERVER_URL", "https://127.0.0.1:9"}});
    ASSERT_TRUE(Prompted(game)) << game.output();
    // The menu's collectibles, past their first explanation, then their sign-in.
    const std::pair<const char*, const char*> steps[] = {
        {"press Collectibles", "dress the mannequin"},   {"press ButtonPositive", "button: Sign in [Login]"},
        {"press Login", "share your collection"},        {"press ButtonPositive", "window: Your e-mail address"},
        {"set Email mira@example.com", "\"mira@example.com\""}, {"press ButtonSend", "closed Your e-mail address"},
    };
    for (auto [command, answer] : steps) {
        const size_t from = game.output().size();
        game.Type(std::string(command) + "\r");
        ASSERT_TRUE(game.WaitFor(answer, kLong, from)) << command << ": " << game.output().substr(from);
    }
    game.Drain(1.0);  // the rest of the answer
    const size_t quiet = game.output().size();
    game.Drain(5.0);
    const std::string meanwhile = game.output().substr(quiet);
    EXPECT_EQ(meanwhile.find("[NET]"), std::string::npos) << meanwhile;
    EXPECT_LE(std::count(meanwhile.begin(), meanwhile.end(), '\n'), 2) << meanwhile;
    game.Type("quit\r");
    EXPECT_EQ(game.Exit(kLong), 0) << game.output().substr(quiet);
    std::ifstream file(dataDir_ + "/paleharbor.log");
    std::stringstream log;
    log << file.rdbuf();
    EXPECT_TRUE(EngineTest::Contains(log.str(), "warning: [NET] connection attempt failed")) << "the tries went to the file";
}

}  // namespace
