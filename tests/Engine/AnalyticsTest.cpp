/*
 * Checks the analytics service by the file it leaves on disk: one JSON object a line, holding the
 * event name, the frame number and, when a parameter was given, a params object. Events go in
 * through the service, the file is read back raw, and the lines are parsed and compared, across a
 * restart of the world and with a path that cannot be opened as a file.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Services/Services.h"
#include "WorldFixture.h"

namespace {

class AnalyticsTest : public EngineTest::WorldFixture {
protected:
    std::string FilePath() const { return dataDir() + "/analytics.jsonl"; }
    std::vector<std::string> FileLines() const {
        std::ifstream in(FilePath(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(AnalyticsTest, EachEventIsAppendedAsOneValidJsonLineAcrossRuns) {
    // A quote, a newline, a tab and a backslash must be escaped to keep the event on one line; the
    // bytes FF and FE never occur in UTF-8.
    const std::string awkward = "say \"hi\"\nnext line\t\\ ünïcødé \xff\xfe end";
    Engine::Services::Analytics().LogEvent("Chapter", "Bank", "End");
    Engine::Services::Analytics().LogEvent("Banner_Exit");
    // Both events were logged before this first step, so both carry frame 0.
    Step(2);
    RestartWorld();
    Engine::Services::Analytics().LogEvent("Sequence 3", "Status", awkward);

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u) << "appended, never truncated by a new run";
    std::vector<nlohmann::json> parsed;
    for (auto& line : lines) {
        SCOPED_TRACE(line);
        // accept reports bad JSON as false, where parse would throw before the failing line was
        // shown.
        ASSERT_TRUE(nlohmann::json::accept(line));
        parsed.push_back(nlohmann::json::parse(line));
    }
    EXPECT_EQ(parsed[0], (nlohmann::json{{"event", "Chapter"}, {"params", {{"Bank", "End"}}}, {"frame", 0}}));
    EXPECT_EQ(parsed[1], (nlohmann::json{{"event", "Banner_Exit"}, {"frame", 0}})) << "no parameter, no params";
    EXPECT_EQ(parsed[2]["event"], "Sequence 3");
    EXPECT_EQ(parsed[2]["params"]["Status"], "say \"hi\"\nnext line\t\\ ünïcødé \uFFFD\uFFFD end")
        << "bytes that are not UTF-8 are replaced, not a broken line";
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

TEST_F(AnalyticsTest, AnUnwritableFileIsALoggedErrorAndTheGameGoesOn) {
    std::filesystem::create_directories(FilePath());  // a folder where the file should be
    Engine::Services::Analytics().LogEvent("Chapter", "Bank", "Start");
    Step();
    EXPECT_TRUE(EngineTest::Contains(ErrorText(), FilePath() + ": cannot be appended to"));
}

}  // namespace
