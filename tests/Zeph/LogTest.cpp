/*
 * Follows a log message from its values to the written line. Log::Chunks joins the values, the Log
 * calls pass the line to the engine's log unless Log::enabled holds it back, and the fixture
 * records what arrives there. LogAnywhere also picks up messages sent straight to Engine::Debug
 * and appends them to a text file. Log::enabled is shared by the Log calls, so a test sets it
 * before logging.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "Engine/AppState.h"
#include "StoreFixture.h"
#include "Zeph/Log.h"
#include "Zeph/LogAnywhere.h"

namespace {

using Zeph::Log;
using Zeph::LogTag;
using Zeph::Value;

TEST(LogLineTest, LinesJoinTheValuesAfterTheTag) {
    struct Case {
        LogTag tag;
        std::vector<Value> values;
        const char* line;
    };
    // A text standing alone is written bare and a null as NULL; inside a list or dictionary both
    // follow JSON, with quotes, escapes and null. A tag among the values is quoted even when it
    // stands alone.
    const Case cases[] = {
        {LogTag::PREFS, {"[Pref.GetString/catch]", "AES.Decrypt"}, "[PREFS] [Pref.GetString/catch] / AES.Decrypt"},
        {LogTag::NET, {"status", 2, nullptr, true}, "[NET] status / 2 / NULL / true"},
        {LogTag::NET, {}, "[NET] "},
        {LogTag::MSG, {"say \"hi\"", Value::List{"say \"hi\"", nullptr}}, R"([MSG] say "hi" / ["say \"hi\"",null])"},
        {LogTag::ROUTER, {LogTag::LIVE, 0.5f, Value::Dict{{"a", 1}}}, R"([ROUTER] "LIVE" / 0.5 / {"a":1})"},
        {static_cast<LogTag>(99), {"x"}, "[99] x"},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Chunks(c.tag, c.values), c.line);
}

class LogTest : public ZephTest::StoreFixture {
protected:
    // The recorded log only grows during a test, so callers note its size first and pass it as
    // `from`; with nothing new the result is empty.
    std::vector<std::string> WrittenAfter(size_t from) const {
        std::vector<std::string> out;
        for (size_t i = from; i < logged().size(); ++i) out.push_back(logged()[i].text);
        return out;
    }
    void LogEveryKind() {
        Log::Info(LogTag::NET, "info");
        Log::Warning(LogTag::MSG, "warning");
        Log::Info(LogTag::TEST, "test");
        Log::Error(LogTag::NET, "error");
    }
};

TEST_F(LogTest, TheFilterRestrictsInfoAndWarningButNeverError) {
    struct Case {
        std::optional<std::vector<LogTag>> enabled;
        std::vector<std::string> lines;
    };
    // No list at all lets everything through, while an empty list blocks info and warning. The
    // TEST tag and errors pass in each case, even when NET is not enabled.
    const Case cases[] = {
        {std::nullopt, {"[NET] info", "[MSG] warning", "[TEST] test", "[NET] error"}},
        {std::vector<LogTag>{}, {"[TEST] test", "[NET] error"}},
        {std::vector<LogTag>{LogTag::MSG}, {"[MSG] warning", "[TEST] test", "[NET] error"}},
    };
    for (const Case& c : cases) {
        Log::enabled = c.enabled;
        const size_t from = logged().size();
        LogEveryKind();
        EXPECT_EQ(WrittenAfter(from), c.lines);
    }
    const size_t from = logged().size();
    // The filter still holds the last case's list, MSG alone, so this also shows that a shout gets
    // past it.
    Log::TestShout("ready");
    ASSERT_EQ(logged().size(), from + 1);
    EXPECT_EQ(logged()[from].text, "[TEST] >>> >> > / ready");
    EXPECT_EQ(logged()[from].type, Engine::LogType::Log);
    EXPECT_EQ(Lines(Engine::LogType::Error).back(), "[NET] error");
}

TEST_F(LogTest, LogAnywhereAppendsEveryMessageWhileEnabled) {
    const std::string desktop = dataDir() + "/Desktop";
    world().app().desktopPath = desktop;
    const std::string file = desktop + "/VeldrinsPH_Logs/veldrins_pale_harbor.txt";
    std::filesystem::create_directories(desktop + "/VeldrinsPH_Logs");
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // logger starts. It must survive, which shows that the logger appends.
    std::ofstream(file) << "earlier run\n";

    auto* logger = Engine::GameObject::Create("Logger")->AddComponent<Zeph::LogAnywhere>();
    Engine::Debug::Log("one");
    Log::Warning(LogTag::NET, "two", 2);
    Engine::Debug::LogError("three\nlines");
    logger->SetEnabled(false);
    Engine::Debug::Log("not written");
    // Enabling again must resume writing exactly once: a doubled subscription would write "again"
    // twice.
    logger->SetEnabled(true);
    Engine::Debug::Log("again");

    // The logger is still enabled here, so its lines must reach the file without waiting for it to
    // shut down.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "earlier run\none\n[NET] two / 2\nthree\nlines\nagain\n");
    EXPECT_EQ(logger->filename, file);
}

}  // namespace
