/*
 * Exercises a key/value settings store kept in an SQLite file, from edits in an open store to what
 * a later opening of the same path reads. Sets and deletions show in reads at once, but reach the
 * disk only through Save, or, inside a transaction, at the outermost EndTransaction. Tests of
 * persistence therefore open a store in an inner scope, let it close, and open a second one. Where
 * the store's own answers are not proof enough, the table is queried straight through SQLite. The
 * crash tests fork a child that kills itself, and the parent then looks at the file left behind.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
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

// Sorts a copy, so comparisons do not depend on the order in which the store lists its keys.
// Expected lists must be written in byte order, with capitals before small letters.
Keys SortedKeys(const SettingsStorage& s) {
    Keys keys = s.Keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Runs one statement that yields a single text, straight on the database file.
std::string QueryText(const std::string& path, const char* sql) {
    // The returned text doubles as the failure report: a bracketed text names the stage reached,
    // and the caller's comparison prints it.
    sqlite3* db = nullptr;
    std::string out = "(open failed)";
    // Opening read-only keeps a check from creating a missing file or changing the one under test.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        out = "(query failed)";
        // A statement that yields no row also leaves "(query failed)", not an empty text.
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            // The text belongs to the statement and dies with sqlite3_finalize, so it is copied
            // first. SQL NULL, such as group_concat over no rows, becomes "(null)".
            out = t ? reinterpret_cast<const char*>(t) : "(null)";
        }
        sqlite3_finalize(st);
    }
    // SQLite can hand out a handle even when the open fails, so the close stands outside the
    // success branch.
    sqlite3_close(db);
    return out;
}

class SettingsStorageTest : public EngineTest::WorldFixture {};

// Nothing is saved here, so the checks concern only the open store. A missing key and a blank one
// both read as "", which leaves HasKey as the way to tell them apart.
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
    // Deleting a key that was never set must pass silently; the error count at the end would show
    // a complaint.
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

TEST_F(SettingsStorageTest, AStoreInMemorySavesWithoutAFileAndKeepsNothingBeyondItself) {
    {
        SettingsStorage s(SettingsStorage::kInMemory);
        EXPECT_FALSE(s.readOnly());
        s.SetString("volume", "0.5");
        s.SetString("gone", "1");
        s.DeleteKey("gone");
        EXPECT_TRUE(s.HasPendingWrites());
        EXPECT_TRUE(s.Save()) << "a save to memory cannot fail";
        EXPECT_FALSE(s.HasPendingWrites());
        // The clear and the new key go into one save. "volume" was already saved, so it must
        // vanish while "after", set later, stays.
        s.DeleteAll();
        s.SetString("after", "2");
        EXPECT_TRUE(s.Save());
        EXPECT_EQ(SortedKeys(s), (Keys{"after"}));
        EXPECT_EQ(s.GetString("after"), "2");
    }
    EXPECT_TRUE(SettingsStorage(SettingsStorage::kInMemory).Keys().empty()) << "a new store in memory starts empty";
    EXPECT_FALSE(std::filesystem::exists(SettingsStorage::kInMemory)) << "no file of that name was made";
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

TEST_F(SettingsStorageTest, SavedChangesSurviveReopening) {
    {
        SettingsStorage s(PrefsPath());
        s.SetString("a", "1");
        s.SetString("b", "2");
        s.SetString("c", "3");
        ASSERT_TRUE(s.Save());
        // The second save carries a removal and an overwrite together, so both kinds of change
        // have to reach the table.
        s.DeleteKey("b");
        s.SetString("c", "33");
        ASSERT_TRUE(s.Save());
        EXPECT_FALSE(s.HasPendingWrites());
    }
    {
        SettingsStorage s(PrefsPath());
        EXPECT_EQ(SortedKeys(s), (Keys{"a", "c"}));
        EXPECT_EQ(s.GetString("c"), "33");
        // Clearing and setting before a single Save tests their order: applied the other way
        // round, the clear would take "fresh" with it.
        s.DeleteAll();
        s.SetString("fresh", "yes");
        ASSERT_TRUE(s.Save());
    }
    SettingsStorage s(PrefsPath());
    EXPECT_EQ(SortedKeys(s), (Keys{"fresh"}));
    // Looks at the table itself, to show that the old rows are really gone and not just hidden by
    // the store.
    EXPECT_EQ(QueryText(PrefsPath(), "SELECT group_concat(key) FROM prefs;"), "fresh");
}

TEST_F(SettingsStorageTest, UnsavedChangesAreLostOnReopening) {
    {
        SettingsStorage s(PrefsPath());
        s.SetString("kept", "1");
        s.SetString("gone", "1");
        ASSERT_TRUE(s.Save());
        // Leaves one overwrite, one new key and one deletion pending. The store then goes out of
        // scope, which must not save them.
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

    // The value read after this must come from the file, since the world that set it is gone.
    RestartWorld();
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("chapter"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("chapter"), "3");
    EXPECT_EQ(world().settings().path(), PrefsPath());
}

TEST_F(SettingsStorageTest, KillBetweenSetAndSaveKeepsTheSavedStateWhole) {
    // Worked out before the fork, so parent and child name the same file.
    const std::string path = PrefsPath();
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        // The child must not return into the test runner: it ends by _exit or the kill.
        {
            // The child opens its own store, because an SQLite connection must not be carried
            // across a fork.
            SettingsStorage s(path);
            s.SetString("A", "saved");
            // The exit codes tell the parent what went wrong: 3 for a failed save, 4 if the child
            // outlived the kill.
            if (!s.Save()) _exit(3);
            s.SetString("B", "never saved");
            // SIGKILL cannot be caught, so no destructor runs and nothing pending gets a last
            // chance to be written.
            raise(SIGKILL);
        }
        _exit(4);
    }
    int status = 0;
    // Waiting until the child is gone also means its file locks are released before the parent
    // opens the store.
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
    // The sorted subquery feeds the keys to group_concat in order, so the whole table compares as
    // one text.
    EXPECT_EQ(QueryText(path, "SELECT group_concat(key) FROM (SELECT key FROM prefs ORDER BY key);"), "A,C");
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

// Writes that belong together: a transaction's saves reach the disk at its outermost end, in one
// commit, and a kill before that end leaves none of them.

TEST_F(SettingsStorageTest, ATransactionCommitsItsSavesOnceAtItsOutermostEnd) {
    std::vector<uint64_t> commits;
    // The hook is set on the class, not on one store, and refers to a local vector. It has to be
    // taken off before that vector goes out of scope.
    SettingsStorage::SetCommitHook([&commits](uint64_t n) { commits.push_back(n); });
    const std::string path = PrefsPath();
    auto onDisk = [&path] { return QueryText(path, "SELECT group_concat(key) FROM (SELECT key FROM prefs ORDER BY key);"); };
    {
        SettingsStorage s(path);
        s.BeginTransaction();
        s.SetString("flag", "true");
        // Inside a transaction, true does not yet mean the change is on disk: no commit has
        // happened at this point.
        EXPECT_TRUE(s.Save());
        s.BeginTransaction();  // nested: its end commits nothing
        s.SetString("step", "1");
        EXPECT_TRUE(s.Save());
        s.EndTransaction();
        EXPECT_TRUE(commits.empty());
        EXPECT_EQ(s.GetString("step"), "1") << "reads see what the transaction wrote";
        // The query uses a second connection, which sees only committed data. What it returns
        // before the first commit is left open; it just must not be both keys.
        EXPECT_NE(onDisk(), "flag,step");
        s.EndTransaction();
        // Two saves and two ends have led to a single commit, numbered 1.
        EXPECT_EQ(commits, std::vector<uint64_t>{1});
        EXPECT_EQ(onDisk(), "flag,step");
        s.BeginTransaction();  // one that saves nothing commits nothing
        s.EndTransaction();
        s.SetString("later", "x");
        EXPECT_TRUE(s.Save());
        // The next number is 2, not 3, so the empty transaction used none up.
        EXPECT_EQ(commits, (std::vector<uint64_t>{1, 2})) << "outside a transaction every save commits";
    }
    SettingsStorage::SetCommitHook(nullptr);
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

TEST_F(SettingsStorageTest, AKillInsideATransactionLeavesNoneOfItsWrites) {
    const std::string path = PrefsPath();
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        {
            SettingsStorage s(path);
            s.SetString("before", "saved");
            // Saved outside the transaction, this key is the baseline that must survive the kill.
            if (!s.Save()) _exit(3);
            s.BeginTransaction();
            s.SetString("flag", "true");
            s.Save();
            s.SetString("step", "1");
            s.Save();
            // Both saves inside the transaction have returned, but its end is never reached, so
            // neither "flag" nor "step" may be found later.
            raise(SIGKILL);
        }
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    SettingsStorage s(path);
    EXPECT_EQ(SortedKeys(s), (Keys{"before"}));
}

TEST_F(SettingsStorageTest, AwkwardTextRoundTripsAsKeysAndValues) {
    std::string everyByte;
    // Bytes 1 to 255 in a row are not valid UTF-8, so the store has to keep text byte for byte.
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
            // Each text is tried as a value and as part of a key. The prefixes keep the two groups
            // apart, so the ten cases give 20 distinct keys.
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

// A store that is there must never read as a new game: waited for while locked, read while it
// cannot be written, and a store it cannot read is said at once and left as it is.

TEST_F(SettingsStorageTest, AStoreLockedForAMomentAtStartIsWaitedForAndRead) {
    {
        SettingsStorage s(PrefsPath());
        s.SetString("coins", "7");
        ASSERT_TRUE(s.Save());
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(PrefsPath().c_str(), &other), SQLITE_OK);
    // Under a write-ahead log BEGIN EXCLUSIVE alone would still let readers in; the exclusive
    // locking mode shuts them out too.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    // Longer than one wait for the lock lasts.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        // In exclusive locking mode a commit keeps the file lock. Closing the connection is what
        // lets the store in.
        sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    SettingsStorage s(PrefsPath());
    // Joined before any check, since destroying a thread that is still joinable ends the program.
    release.join();
    EXPECT_EQ(s.GetString("coins"), "7");
    // Having had to wait must not leave the store in its read-only state.
    EXPECT_FALSE(s.readOnly());
    s.SetString("coins", "8");
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(world().log().errorCount(), 0) << ErrorText();
}

TEST_F(SettingsStorageTest, AStoreThatCannotBeReadIsReportedAtOpenAndLeftAsItIs) {
    // One unreadable store: how to make the file, and a piece of the message its opening must log.
    // The name also becomes the file name, so the cases do not share a file.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"another schema",
         [](const std::string& path) {
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             // The table has the expected name but other columns, so the failure comes from
             // reading the columns and not from a missing table.
             sqlite3_exec(db, "CREATE TABLE prefs(k TEXT, v TEXT); INSERT INTO prefs VALUES('coins', '7');", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         },
         "no such column"},
        {"not a database", [](const std::string& path) { std::ofstream(path) << std::string(8192, 'x'); },
         "not a database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dataDir() + "/" + c.name + ".db";
        c.make(path);
        const auto size = std::filesystem::file_size(path);
        // The log keeps counting across the cases, so each one compares with the count at its own
        // start.
        const int errorsBefore = world().log().errorCount();
        SettingsStorage s(path);
        EXPECT_EQ(world().log().errorCount(), errorsBefore + 1) << "said at open, once";
        EXPECT_TRUE(EngineTest::Contains(ErrorText(), path + " cannot be read"));
        EXPECT_TRUE(EngineTest::Contains(ErrorText(), c.reason)) << ErrorText();
        EXPECT_TRUE(s.readOnly());
        s.SetString("coins", "10");
        EXPECT_FALSE(s.Save());
        EXPECT_EQ(world().log().errorCount(), errorsBefore + 1) << "not again at the save";
        EXPECT_EQ(std::filesystem::file_size(path), size) << "not written over";
    }
}

TEST_F(SettingsStorageTest, AStoreInAReadOnlyFolderIsReadAndNotWrittenSaidOnce) {
    {
        SettingsStorage s(PrefsPath());
        s.SetString("coins", "7");
        ASSERT_TRUE(s.Save());
    }
    namespace fs = std::filesystem;
    // The folder is locked and not the file, because SQLite has to create its journal beside the
    // database in order to write.
    const fs::path folder = fs::path(PrefsPath()).parent_path();
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Returns a bit mask instead of using EXPECT, as a failure recorded in a forked child would
    // never reach the parent's test run. A result of 5, for example, means 1 and 4: not read, and
    // saved.
    auto check = [this] {
        int fails = 0;
        SettingsStorage s(PrefsPath());
        if (s.GetString("coins") != "7") fails |= 1;
        if (!s.readOnly()) fails |= 2;
        s.SetString("coins", "8");
        if (s.Save() || s.Save()) fails |= 4;
        if (world().log().errorCount() != 1) fails |= 8;
        if (!EngineTest::Contains(ErrorText(), PrefsPath() + " cannot be written")) fails |= 16;
        return fails;
    };
    int fails = 0;
    if (geteuid() == 0) {
        // Root writes anywhere: the check runs as an unprivileged user.
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            // The group goes first: once the user id is dropped, the process may no longer change
            // its group. Code 64 lies above the highest mask, 31, so it cannot be taken for a
            // check result.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(64);
            // The child has its own copy of the world and its log, so the error count has to be
            // checked there.
            _exit(check());
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        fails = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    } else {
        fails = check();
    }
    // Write permission comes back before the checks, because files in the folder cannot be deleted
    // without it.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(fails, 0) << "1 not read, 2 not read-only, 4 saved, 8 not said once, 16 not naming the file";
    EXPECT_EQ(QueryText(PrefsPath(), "SELECT value FROM prefs WHERE key = 'coins';"), "7");
}

}  // namespace
