#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/EngineLog.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/SettingsStorage.h"
#include "WorldFixture.h"

namespace {

using Engine::SettingsStorage;
using Keys = std::vector<std::string>;

Keys SortedKeys(const SettingsStorage& s) {
    Keys keys = s.Keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Runs one statement that yields a single text, straight on the database file.
std::string QueryText(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string out = "(open failed)";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        out = "(query failed)";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            out = t ? reinterpret_cast<const char*>(t) : "(null)";
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

class SettingsStorageTest : public EngineTest::WorldFixture {};

TEST_F(SettingsStorageTest, KeysCanBeSetReadAndDeleted) {
    SettingsStorage s(PrefsPath());
    EXPECT_FALSE(s.HasKey("volume"));
    EXPECT_EQ(s.GetString("volume"), "");

    s.SetString("volume", "0.8");
    s.SetString("volume", "0.5");
    s.SetString("language", "fr");
    s.SetString("blank", "");
    EXPECT_TRUE(s.HasKey("volume"));
    EXPECT_EQ(s.GetString("volume"), "0.5");
    EXPECT_TRUE(s.HasKey("blank")) << "an empty value is still a value";
    EXPECT_EQ(SortedKeys(s), (Keys{"blank", "language", "volume"}));

    s.DeleteKey("volume");
    s.DeleteKey("never-set");
    EXPECT_FALSE(s.HasKey("volume"));
    EXPECT_EQ(s.GetString("volume"), "");
    EXPECT_EQ(SortedKeys(s), (Keys{"blank", "language"}));

    s.DeleteAll();
    EXPECT_TRUE(s.Keys().empty());
    EXPECT_FALSE(s.HasKey("language"));
    s.SetString("after", "1");
    EXPECT_EQ(SortedKeys(s), (Keys{"after"}));
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

TEST_F(SettingsStorageTest, SavedChangesSurviveReopening) {
    {
        SettingsStorage s(PrefsPath());
        s.SetString("a", "1");
        s.SetString("b", "2");
        s.SetString("c", "3");
        ASSERT_TRUE(s.Save());
        s.DeleteKey("b");
        s.SetString("c", "33");
        ASSERT_TRUE(s.Save());
        EXPECT_FALSE(s.HasPendingWrites());
    }
    {
        SettingsStorage s(PrefsPath());
        EXPECT_EQ(SortedKeys(s), (Keys{"a", "c"}));
        EXPECT_EQ(s.GetString("c"), "33");
        s.DeleteAll();
        s.SetString("fresh", "yes");
        ASSERT_TRUE(s.Save());
    }
    SettingsStorage s(PrefsPath());
    EXPECT_EQ(SortedKeys(s), (Keys{"fresh"}));
    EXPECT_EQ(QueryText(PrefsPath(), "SELECT group_concat(key) FROM prefs;"), "fresh");
}

TEST_F(SettingsStorageTest, UnsavedChangesAreLostOnReopening) {
    {
        SettingsStorage s(PrefsPath());
        s.SetString("kept", "1");
        s.SetString("gone", "1");
        ASSERT_TRUE(s.Save());
        s.SetString("kept", "changed");
        s.SetString("new", "1");
        s.DeleteKey("gone");
        EXPECT_TRUE(s.HasPendingWrites());
    }
    {
        SettingsStorage s(PrefsPath());
        EXPECT_EQ(SortedKeys(s), (Keys{"gone", "kept"}));
        EXPECT_EQ(s.GetString("kept"), "1");
        s.DeleteAll();
    }
    SettingsStorage s(PrefsPath());
    EXPECT_EQ(SortedKeys(s), (Keys{"gone", "kept"})) << "an unsaved DeleteAll changes nothing on disk";
}

TEST_F(SettingsStorageTest, SavedValuesReachANewWorldOnTheSameDataFolder) {
    Engine::PlayerPrefs::SetString("chapter", "3");
    Engine::PlayerPrefs::Save();
    EXPECT_TRUE(std::filesystem::exists(PrefsPath()));

    RestartWorld();
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("chapter"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("chapter"), "3");
    EXPECT_EQ(world().settings().path(), PrefsPath());
}

TEST_F(SettingsStorageTest, KillBetweenSetAndSaveKeepsTheSavedStateWhole) {
    const std::string path = PrefsPath();
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        // The child must not return into the test runner: it ends by _exit or the kill.
        {
            SettingsStorage s(path);
            s.SetString("A", "saved");
            if (!s.Save()) _exit(3);
            s.SetString("B", "never saved");
            raise(SIGKILL);
        }
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    {
        SettingsStorage s(path);
        EXPECT_EQ(s.GetString("A"), "saved");
        EXPECT_FALSE(s.HasKey("B"));
        EXPECT_EQ(SortedKeys(s), (Keys{"A"}));
        // Still writable after the crash.
        s.SetString("C", "after");
        EXPECT_TRUE(s.Save());
    }
    EXPECT_EQ(QueryText(path, "PRAGMA integrity_check;"), "ok");
    EXPECT_EQ(QueryText(path, "SELECT group_concat(key) FROM (SELECT key FROM prefs ORDER BY key);"), "A,C");
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

TEST_F(SettingsStorageTest, AwkwardTextRoundTripsAsKeysAndValues) {
    std::string everyByte;
    for (int b = 1; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"quotes", R"(it's a "quoted" 'value')"},
        {"sql", "x'); DROP TABLE prefs; --"},
        {"wildcards", "%_* ?1 ?2 :name @p $v \\ \\0"},
        {"whitespace", "line one\nline two\r\n\ttabbed  "},
        {"utf8", "Ünïcødé — 日本語 ✓ 🎉"},
        {"json", R"({"save": {"slot": 1, "items": ["rod", "key"]}})"},
        {"controls", "\x01\x02\x1b[0m\x7f"},
        {"every byte but NUL", everyByte},
        {"long", std::string(100000, 'x') + "end"},
        {"empty", ""},
    };
    {
        SettingsStorage s(PrefsPath());
        for (auto& [name, text] : cases) {
            s.SetString("value:" + name, text);
            s.SetString("key:" + text, name);
        }
        ASSERT_TRUE(s.Save()) << ErrorText();
    }
    SettingsStorage s(PrefsPath());
    for (auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(s.GetString("value:" + name), text);
        EXPECT_TRUE(s.HasKey("key:" + text));
        EXPECT_EQ(s.GetString("key:" + text), name);
    }
    EXPECT_EQ(s.Keys().size(), 2 * cases.size());
}

}  // namespace
