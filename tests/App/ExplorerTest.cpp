#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <tuple>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "App/Explorer.h"
#include "App/ExplorerJob.h"
#include "App/ExplorerLauncher.h"
#include "App/ExplorerProbe.h"
#include "App/Runner.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Utils/Tools.h"
#include "tests/App/GameRunnerFixture.h"
#include "tests/App/TestRoomRunnerFixture.h"

namespace {

using App::Explorer;

bool Has(const Explorer::Script& script, const std::string& line) {
    return std::find(script.begin(), script.end(), line) != script.end();
}

// The explorer on the rigged room of tests/Assets (played as OilStation, whose item pairs it uses).
class ExplorerTest : public AppTest::TestRoomRunnerFixture {
protected:

    Explorer::Options Rigged() const {
        Explorer::Options o;
        o.mission = "OilStation";
        o.firstScene = "ExplorerRoom";
        o.assetsRoot = assetsRoot_;
        o.jobs = 2;
        o.seconds = 100;
        return o;
    }

    // Plays `script` as the runner does on a new save in the rigged room.
    int Replay(const Explorer::Report& report, const Explorer::Script& script, const std::string& then, std::string& out) {
        App::RunnerOptions o = Options();
        o.mission = "OilStation";
        o.firstScene = "ExplorerRoom";
        App::Runner runner(o);
        std::istringstream in(Explorer::ScriptText(report, script) + then);
        std::ostringstream text;
        const int code = runner.RunScript(in, "found.script", text);
        out = text.str();
        return code;
    }

    static const Explorer::Fault* Find(const Explorer::Report& r, const std::string& kind, const std::string& part) {
        for (const auto& f : r.faults)
            if (f.kind == kind && f.detail.find(part) != std::string::npos) return &f;
        return nullptr;
    }
};

// One search of the rigged room (the slow part) serves all its checks.
TEST_F(ExplorerTest, FindsEachPlantedFaultWithAScriptThatReplaysThroughTheRunner) {
    Explorer::Options options = Rigged();
    options.complete = true;  // no bound is met: nothing to report for it
    const Explorer::Report report = Explorer::Run(options);
    SCOPED_TRACE(report.Text());
    EXPECT_TRUE(report.exhaustive);
    EXPECT_NE(report.Text().find("search: exhaustive, complete"), std::string::npos);
    EXPECT_EQ(Find(report, "not complete", ""), nullptr);
    EXPECT_EQ(report.ExitCode(), 1);

    ASSERT_TRUE(report.won);
    EXPECT_EQ(report.winScript, (Explorer::Script{"tap DeadBody", "use DeadBody on Ocean"}));
    std::string out;
    EXPECT_EQ(Replay(report, report.winScript, "expect pref OilStation Success true\n", out), 0) << out;

    const Explorer::Fault* dead = Find(report, "dead end", "");
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(dead->script.back(), "use DeadBody on Railing");

    const Explorer::Fault* restore = Find(report, "restore difference", "Platform/Light");
    ASSERT_NE(restore, nullptr);
    EXPECT_TRUE(Has(restore->script, "press Platform"));
    EXPECT_EQ(restore->script.back(), "quit");

    const Explorer::Fault* lost = Find(report, "item lost", "\"ConcreteBlock\"");
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->script.back(), "press Barrel");
    EXPECT_EQ(Replay(report, lost->script, "expect no item ConcreteBlock\nexpect inactive Items/ConcreteBlock\n", out), 0)
        << out;

    // The search survived the crash and went on: the win lies elsewhere and was found.
    EXPECT_NE(Find(report, "crash", "\"press Bomb\""), nullptr);
    for (const auto& f : report.faults) {
        EXPECT_NE(f.kind, "error") << f.detail;
        EXPECT_NE(f.kind, "strict miss") << f.detail;
        EXPECT_NE(f.kind, "progress") << f.detail;
        EXPECT_NE(f.kind, "item held twice") << f.detail;
    }
}

// The test room's guard talks, then offers a menu: each choice is tried from the menu on screen,
// which no save holds, so the way to it is replayed.
TEST_F(ExplorerTest, ChoosesEveryOptionOfAMenuOnScreen) {
    Explorer::Options o = Rigged();
    o.mission = "TestRoom";
    o.firstScene = "TestRoom";
    o.depth = 3;
    const Explorer::Report report = Explorer::Run(o);
    SCOPED_TRACE(report.Text());
    EXPECT_GE(report.actionsByCommand.count("choose") ? report.actionsByCommand.at("choose") : 0, 2);
    for (const auto& f : report.faults) {
        EXPECT_NE(f.kind, "replay difference") << f.detail;
        EXPECT_NE(f.kind, "crash") << f.detail;
    }
}

TEST_F(ExplorerTest, BoundsCutTheSearchAndSaySo) {
    Explorer::Options o = Rigged();
    o.depth = 1;
    const Explorer::Report shallow = Explorer::Run(o);
    SCOPED_TRACE(shallow.Text());
    EXPECT_FALSE(shallow.exhaustive);
    EXPECT_NE(shallow.bounds.find("depth 1"), std::string::npos);
    EXPECT_FALSE(shallow.won);
    EXPECT_EQ(Find(shallow, "dead end", ""), nullptr);  // what lies beyond the bound is undecided
    EXPECT_GT(shallow.undecided, 0);
    EXPECT_EQ(Find(shallow, "not complete", ""), nullptr);

    // A search that must be complete fails when a bound ended it, and the report says no "faults: none".
    o.complete = true;
    const Explorer::Report required = Explorer::Run(o);
    EXPECT_NE(Find(required, "not complete", "depth 1"), nullptr) << required.Text();
    EXPECT_EQ(required.ExitCode(), 1);
    EXPECT_EQ(required.Text().find("faults: none"), std::string::npos);

    o = Rigged();
    o.maxStates = 3;
    const Explorer::Report few = Explorer::Run(o);
    EXPECT_EQ(few.states, 3);
    EXPECT_NE(few.bounds.find("3 states"), std::string::npos);
}

// What is held is a set: the same items picked up in another order are the same state.
// An action that changes nothing hands its game to the next action; what an action changes must
// still come from the state's own restore, never from what the earlier actions left unseen.
TEST_F(ExplorerTest, WhatAnActionChangesNeverDependsOnTheActionsTriedBeforeIt) {
    Explorer::Options o = Rigged();
    o.firstScene = "ExplorerChainRoom";
    const Explorer::Report r = Explorer::Run(o);
    EXPECT_TRUE(r.exhaustive) << r.Text();
    EXPECT_EQ(r.states, 8) << r.Text();  // the trapdoor and the lever as they were and used, the tutorial on and skipped
    EXPECT_EQ(Find(r, "error", "the trapdoor opened after the bell rang"), nullptr) << r.Text();
    EXPECT_EQ(Find(r, "crash", "Lever"), nullptr) << r.Text();
}

// A worker told which state a restore is meant to give tries its actions only when the restore
// gives that one; another is said, for the search to decide on, and none of its actions is tried.
TEST_F(ExplorerTest, AWorkerTriesTheActionsOfTheStateAskedForOnly) {
    App::ExplorerJob::Settings settings;
    settings.mission = "OilStation";
    settings.firstScene = "ExplorerRoom";
    settings.assetsRoot = assetsRoot_;
    App::ExplorerLauncher launcher(settings);
    App::ExplorerJob job(settings, launcher, 0);
    const App::ExplorerJob::Result any = job.RunNow({"", "ExplorerRoom", {}});
    ASSERT_FALSE(any.crashed) << any.crash;
    ASSERT_FALSE(any.restored.actions.empty());
    EXPECT_EQ(any.outcomes.size(), any.restored.actions.size());

    const std::uint64_t key = App::ExplorerJob::KeyHash(any.restored.Key());
    const App::ExplorerJob::Result asked = job.RunNow({"", "ExplorerRoom", {}, 0, key});
    EXPECT_EQ(asked.restored.Key(), any.restored.Key());
    EXPECT_EQ(asked.outcomes.size(), any.restored.actions.size());

    const App::ExplorerJob::Result other = job.RunNow({"", "ExplorerRoom", {}, 0, key + 1});
    EXPECT_FALSE(other.crashed) << other.crash;
    EXPECT_EQ(other.restored.Key(), any.restored.Key());
    EXPECT_TRUE(other.outcomes.empty());
}

TEST_F(ExplorerTest, TheOrderItemsWerePickedUpInIsNoState) {
    auto captured = [this](const std::vector<std::string>& commands) {
        App::RunnerOptions o = Options();
        o.mission = "OilStation";
        o.firstScene = "ExplorerRoom";
        o.memoryStore = true;
        App::Runner runner(o);
        std::ostringstream out;
        EXPECT_TRUE(runner.Start(out)) << out.str();
        for (const std::string& c : commands) EXPECT_TRUE(runner.interpreter().Execute(c).ok) << c;
        return App::ExplorerProbe::Capture(runner.interpreter(), "OilStation");
    };
    const auto a = captured({"tap DeadBody", "tap ConcreteBlock"});
    const auto b = captured({"tap ConcreteBlock", "tap DeadBody"});
    ASSERT_EQ(a.held.size(), 2u);
    EXPECT_NE(a.held, b.held);  // the save keeps them in the order they came
    EXPECT_EQ(a.Key(), b.Key());
    EXPECT_NE(captured({"tap DeadBody"}).Key(), a.Key());
}

}  // namespace

namespace {

// Once OilStation is lost (the body thrown into the ocean without the barrel) only the finish and
// the restart are played; the room's objects and the held items are left alone.
class ExplorerLossTest : public AppTest::GameRunnerFixture {
protected:
    // A runner started on the fixture's save, in memory only unless `onDisk`; `scene` restores that room.
    std::unique_ptr<App::Runner> Started(bool onDisk = false, const std::string& scene = "") {
        App::RunnerOptions o = Options();
        o.memoryStore = !onDisk;
        o.firstScene = scene;
        auto runner = std::make_unique<App::Runner>(o);
        std::ostringstream out;
        EXPECT_TRUE(runner->Start(out)) << out.str();
        return runner;
    }
};

TEST_F(ExplorerLossTest, ALostMissionOffersOnlyItsWayOut) {
    auto started = Started();
    App::Runner& runner = *started;
    const auto before = App::ExplorerProbe::Capture(runner.interpreter(), "OilStation");
    EXPECT_FALSE(before.lost);
    EXPECT_NE(std::find(before.actions.begin(), before.actions.end(), "press Panel"), before.actions.end());
    for (const char* c : {"press Panel", "tap DeadBody", "use DeadBody on Ocean"})
        ASSERT_TRUE(runner.interpreter().Execute(c).ok) << c;
    const auto lost = App::ExplorerProbe::Capture(runner.interpreter(), "OilStation");
    ASSERT_TRUE(lost.lost);
    ASSERT_FALSE(lost.actions.empty());
    for (const std::string& a : lost.actions)
        EXPECT_TRUE(a == "press ExitMission" || a == "press RedPanel" || a == "next" || a.rfind("choose ", 0) == 0) << a;
}


// AmusementPark's ring toss: the attendant killed loses the mission, but the police come only once
// the player walks on. Until then the room is played on, or the state would offer nothing at all.
TEST_F(ExplorerLossTest, ALossWhoseWayOutIsNotOnScreenYetIsPlayedOn) {
    App::RunnerOptions o = Options();
    o.mission = "AmusementPark";
    o.memoryStore = true;
    App::Runner runner(o);
    std::ostringstream out;
    ASSERT_TRUE(runner.Start(out)) << out.str();
    for (const char* c : {"tap WeightStickOver2", "tap Right", "use Weight5 on AttendantToss"})
        ASSERT_TRUE(runner.interpreter().Execute(c).ok) << c;
    for (int i = 0; i < 8 && !App::ExplorerProbe::Settled(); ++i) runner.interpreter().Execute(App::ExplorerProbe::kWait);
    const auto killed = App::ExplorerProbe::Capture(runner.interpreter(), "AmusementPark");
    ASSERT_TRUE(killed.lost);
    EXPECT_FALSE(killed.restartOffered);
    ASSERT_NE(std::find(killed.actions.begin(), killed.actions.end(), "tap Left"), killed.actions.end());
    ASSERT_TRUE(runner.interpreter().Execute("tap Left").ok);
    for (int i = 0; i < 8 && !App::ExplorerProbe::Settled(); ++i) runner.interpreter().Execute(App::ExplorerProbe::kWait);
    const auto police = App::ExplorerProbe::Capture(runner.interpreter(), "AmusementPark");
    EXPECT_TRUE(police.restartOffered);
    for (const std::string& a : police.actions)
        EXPECT_TRUE(a == "press ExitMission" || a == "press RedPanel" || a == "next" || a.rfind("choose ", 0) == 0) << a;
}


// The tutorial's step counts while the tutorial runs; once it is skipped nothing reads it again.
TEST_F(ExplorerLossTest, ASkippedTutorialsStepIsNoState) {
    auto started = Started();
    App::Runner& runner = *started;
    ASSERT_TRUE(runner.interpreter().Execute("press Panel").ok);
    auto keyAtStep = [&](int step) {
        Tools::SetPrefInt(PrefsKeysOileStation::TutorialStep, step);
        return App::ExplorerProbe::Capture(runner.interpreter(), "OilStation").Key();
    };
    EXPECT_NE(keyAtStep(3), keyAtStep(4));
    ASSERT_TRUE(runner.interpreter().Execute("press SkipButton").ok);
    ASSERT_TRUE(Tools::GetPrefBool(PrefsKeysOileStation::TutorialStop));
    EXPECT_EQ(keyAtStep(3), keyAtStep(4));
}

// The barrel's sprite and its tap area share a name: back in the room from the save, every target
// offered must be one the runner's commands find, not a bare name it refuses as ambiguous.
TEST_F(ExplorerLossTest, EveryOfferedTargetIsOneObjectToTheRunner) {
    {
        auto first = Started(true);
        for (const char* c : {"press Panel", "tap IronRod"}) ASSERT_TRUE(first->interpreter().Execute(c).ok) << c;
    }
    auto started = Started(true, "OilStationPlatform");
    App::Runner& runner = *started;
    const auto back = App::ExplorerProbe::Capture(runner.interpreter(), "OilStation");
    EXPECT_NE(std::find(back.actions.begin(), back.actions.end(), "use IronRod on Items/Barrel"), back.actions.end());
    for (const std::string& a : back.actions) {
        const size_t on = a.find(" on ");
        const std::string target = a.rfind("use ", 0) == 0 ? a.substr(on + 4) : a.substr(a.find(' ') + 1);
        if (a.rfind("combine ", 0) == 0 || a == "next") continue;
        std::string error;
        EXPECT_NE(runner.interpreter().Resolve(target, error), nullptr) << a << ": " << error;
        EXPECT_EQ(error, "") << a;
    }
}

}  // namespace

namespace {

// Busy loops on a few cores (never all: the test must not starve the machine), each ending by
// itself: killed with the guard, with this process, or by its alarm at the latest.
class BusyMachine {
public:
    BusyMachine(unsigned loops, unsigned seconds) {
        const pid_t parent = getpid();
        for (unsigned i = 0; i < loops; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (getppid() != parent) _exit(0);  // the test ended before the loop started
                alarm(seconds);
                volatile unsigned long n = 0;
                while (true) n = n + 1;
            }
            if (pid > 0) pids_.push_back(pid);
        }
    }
    ~BusyMachine() {
        for (pid_t pid : pids_) kill(pid, SIGKILL);
        for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
    }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

    // Enough loops to outnumber the search's processes on most machines, and a core or more left free.
    static unsigned Loops() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u); }

private:
    std::vector<pid_t> pids_;
};

struct WalkOut {
    const char* mission;
    const char* firstScene;
    int depth;
};

Explorer::Options WalkOutOptions(const WalkOut& c) {
    Explorer::Options o;
    o.mission = c.mission;
    o.firstScene = c.firstScene;
    o.assetsRoot = PALEHARBOR_ASSETS_DIR;
    o.depth = c.depth;
    o.jobs = 2;
    o.seconds = 300;
    return o;
}

void ExpectNoDeadEnd(const Explorer::Report& r, const WalkOut& c) {
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(r.bounds, "depth " + std::to_string(c.depth)) << c.mission;
    for (const auto& f : r.faults) EXPECT_NE(f.kind, "dead end") << c.mission << ": " << f.detail;
}

// Rooms a player simply walks out of were reported as dead ends: the haunted house's interior and
// the mansion's hallway (on a loaded machine). The ring toss after the kill is checked on its own
// (ExplorerLossTest): a search deep enough to reach it would take minutes.
TEST(ExplorerDeadEnds, NoneWhereThePlayerWalksOut) {
    const WalkOut cases[] = {
        {"AmusementPark", "AmusementParkHountedHouseExterior", 2},
        {"Mansion", "MansionStairs", 2},
    };
    for (const WalkOut& c : cases) ExpectNoDeadEnd(Explorer::Run(WalkOutOptions(c)), c);
}

// The same searches beside busy loops find the same states and no dead end: nothing a state
// offers or leads to depends on the machine's load. Run alone by ctest (see CMakeLists.txt).
TEST(ExplorerDeadEnds, NoneWhereThePlayerWalksOutEvenOnABusyMachine) {
    const WalkOut cases[] = {
        {"AmusementPark", "AmusementParkHountedHouseExterior", 2},
        {"Mansion", "MansionStairs", 2},
    };
    for (const WalkOut& c : cases) {
        const Explorer::Options o = WalkOutOptions(c);
        const Explorer::Report quiet = Explorer::Run(o);
        Explorer::Report busy;
        {
            BusyMachine load(BusyMachine::Loops(), 120);
            busy = Explorer::Run(o);
        }
        ExpectNoDeadEnd(quiet, c);
        ExpectNoDeadEnd(busy, c);
        EXPECT_EQ(busy.states, quiet.states) << c.mission;
        EXPECT_EQ(busy.actions, quiet.actions) << c.mission;
    }
}

// The restart gives up what was held (the mission starts over): no item counts as lost by it.
TEST(ExplorerProbe, OnlyThePressOnThePolicePanelIsARestart) {
    const std::pair<const char*, bool> cases[] = {
        {"press RedPanel", true},  {"press HUD/RedPanel\nwait 1", true}, {"tap RedPanel", false},
        {"press RedPanels", false}, {"press Panel", false},             {"use RedPanel on Ocean", false},
    };
    for (const auto& [action, restarts] : cases) EXPECT_EQ(App::ExplorerProbe::Restarts(action), restarts) << action;
}

// A snapshot reaches the search as it left the worker, texts of any bytes and sizes beyond a byte
// included; bytes cut short, with a count beyond them, or with more after the last field are
// refused rather than read as some other snapshot.
TEST(ExplorerProbe, ASnapshotsBytesGiveItBackWholeAndBadOnesAreRefused) {
    App::ExplorerProbe::Snapshot s;
    s.scene = "OilStationPlatform";
    s.entries = std::string("{\"k\":\"v\0\xff\"}", 11);
    s.decoded = {{"OilStation", std::string(300, 'x')}, {"", ""}};
    s.hud = {"slots: IronRod", "selected: IronRod"};
    s.lasting = {"scene: OilStationPlatform", "object: Items/Barrel: barrel"};
    s.held = {"IronRod", "ConcreteBlock"};
    s.slots = {"IronRod"};
    s.selected = "IronRod";
    s.inRoom = {"Barrel"};
    s.actions = {"tap Barrel", "use IronRod on Barrel", "wait 1"};
    s.atRest = false;
    s.won = true;
    s.lost = true;
    s.lostKey = "mission.lost.3";
    s.restartOffered = true;
    s.progress = 2.5f;
    s.progressTotal = 7;
    s.extras = -0.0f;
    s.extrasTotal = 3;
    const std::string bytes = s.Bytes();
    const App::ExplorerProbe::Snapshot back = App::ExplorerProbe::Snapshot::FromBytes(bytes);
    EXPECT_EQ(back.Key(), s.Key());
    EXPECT_EQ(back.Bytes(), bytes);  // every field, the figures bit for bit
    EXPECT_EQ(back.entries, s.entries);
    EXPECT_EQ(back.lasting, s.lasting);
    EXPECT_EQ(back.held, s.held);
    EXPECT_EQ(back.inRoom, s.inRoom);
    EXPECT_EQ(std::make_tuple(back.atRest, back.won, back.lost, back.restartOffered), std::make_tuple(false, true, true, true));
    EXPECT_EQ(back.lostKey, s.lostKey);
    EXPECT_EQ(back.progress, 2.5f);

    const std::string bad[] = {bytes.substr(0, bytes.size() - 1), bytes.substr(0, 5), bytes + '\0',
                               std::string("\xff\xff\xff\xff\x0f", 5) + bytes.substr(1), std::string(11, '\x80'), ""};
    for (const std::string& b : bad) EXPECT_THROW(App::ExplorerProbe::Snapshot::FromBytes(b), std::runtime_error) << b.size();
}

}  // namespace

namespace {

TEST(ExplorerCommandLine, FlagsAreParsedAndBadOnesRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // "" when the words are right
    };
    const Case cases[] = {
        {{"explore", "--mission", "OilStation", "--depth", "7", "--max-states", "90", "--seconds", "2.5", "--jobs", "3", "--complete"}, ""},
        {{"explore", "--depth", "7"}, "explore needs --mission NAME"},
        {{"explore", "--mission", "OilStation", "--depth", "seven"}, "--depth takes a positive number"},
        {{"explore", "--mission", "OilStation", "--seconds", "0"}, "--seconds takes a positive number"},
        {{"explore", "--mission", "OilStation", "--max-states"}, "--max-states needs a value"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto o = App::RunnerOptions::Parse(c.args, error);
        EXPECT_EQ(error, c.error) << c.args.back();
        EXPECT_EQ(o.has_value(), std::string(c.error).empty()) << c.args.back();
    }
    std::string error;
    const auto o = App::RunnerOptions::Parse(cases[0].args, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->mode, App::RunnerOptions::Mode::Explore);
    EXPECT_EQ(o->explore.depth, 7);
    EXPECT_EQ(o->explore.maxStates, 90);
    EXPECT_DOUBLE_EQ(o->explore.seconds, 2.5);
    EXPECT_EQ(o->explore.jobs, 3);
    EXPECT_TRUE(o->explore.complete);
    EXPECT_FALSE(App::RunnerOptions::Parse({"explore", "--mission", "OilStation"}, error)->explore.complete);
}

TEST(ExplorerCommandLine, AMissionThatIsNoneIsRefusedUnlessARoomIsGiven) {
    App::RunnerOptions o;
    o.mode = App::RunnerOptions::Mode::Explore;
    o.mission = "Atlantis";
    std::ostringstream out;
    EXPECT_EQ(Explorer::Main(o, out), 2);
    EXPECT_NE(out.str().find("no mission \"Atlantis\""), std::string::npos) << out.str();
}

}  // namespace

namespace {

TEST(ExplorerScripts, AQuitSplitsAScriptIntoRunsOnTheSameSave) {
    Explorer::Report report;
    report.mission = "OilStation";
    report.firstScene = "OilStationPlatform";
    report.won = true;
    report.winScript = {"press Panel", "quit", "tap IronRod"};
    report.faults.push_back({"dead end", "", {"tap DeadBody"}});
    report.faults.push_back({"no win", "", {}});
    const std::string folder = EngineTest::MakeTempDir("paleharbor-scripts-");
    std::string error;
    const auto files = Explorer::WriteScripts(report, folder, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(files, (std::vector<std::string>{folder + "/win.script", folder + "/win.2.script", folder + "/fault-1.script"}));
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string first = read(folder + "/win.script");
    EXPECT_NE(first.find("expect scene OilStationPlatform\npress Panel\n"), std::string::npos) << first;
    EXPECT_EQ(first.find("tap IronRod"), std::string::npos) << first;
    EXPECT_EQ(read(folder + "/win.2.script"), "# goes on from win.script, on the save it left\ntap IronRod\n");
    std::filesystem::remove_all(folder);
}

}  // namespace
