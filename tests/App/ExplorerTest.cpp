#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "App/Explorer.h"
#include "App/Runner.h"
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
    const Explorer::Report report = Explorer::Run(Rigged());
    SCOPED_TRACE(report.Text());
    EXPECT_TRUE(report.exhaustive);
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
    EXPECT_TRUE(Has(restore->script, "tap Platform"));
    EXPECT_EQ(restore->script.back(), "quit");

    const Explorer::Fault* lost = Find(report, "item lost", "\"ConcreteBlock\"");
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->script.back(), "tap Barrel");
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

TEST_F(ExplorerTest, BoundsCutTheSearchAndSaySo) {
    Explorer::Options o = Rigged();
    o.depth = 1;
    const Explorer::Report shallow = Explorer::Run(o);
    EXPECT_FALSE(shallow.exhaustive);
    EXPECT_NE(shallow.bounds.find("depth 1"), std::string::npos);
    EXPECT_FALSE(shallow.won);
    EXPECT_EQ(Find(shallow, "dead end", ""), nullptr);  // what lies beyond the bound is undecided
    EXPECT_GT(shallow.undecided, 0);

    o = Rigged();
    o.maxStates = 3;
    const Explorer::Report few = Explorer::Run(o);
    EXPECT_EQ(few.states, 3);
    EXPECT_NE(few.bounds.find("3 states"), std::string::npos);
}

}  // namespace
