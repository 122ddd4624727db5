/*
 * Keeps a key-value store whole in memory and writes its changes to one SQLite table. Opening
 * loads every row into values_, which answers all reads; setters change values_ at once and note
 * the change in pending_ and clearAll_, which Save writes in a single SQL transaction. Open
 * retries TryOpen while the store is locked, and TryOpen falls back to OpenReadOnly when the file
 * cannot be opened or prepared for writing. In read-only mode the setters still work in memory,
 * but Save returns false when there is something to write.
 */
#include "Engine/SettingsStorage.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "Engine/Debug.h"

namespace Engine {

namespace {

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    Debug::LogError(std::string("settings storage: ") + (err ? err : "unknown error") + " in " + sql);
    sqlite3_free(err);
    return false;
}

// The low byte is the primary result code; extended codes add detail above it.
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// A path as the file part of an SQLite URI: the characters that URIs give a meaning escaped.
std::string UriPath(const std::string& path) {
    // Left as they are, '?' would begin the query and '#' the fragment, cutting the path short,
    // and '%' would begin an escape. For example, "a?b" becomes "a%3Fb".
    std::string out;
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            out += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// A store locked by another process at start is tried again for this long before giving up.
constexpr auto kLockedOpenPatience = std::chrono::milliseconds(4000);

}  // namespace

namespace {
// Incremented before use, so ids start at 1; atomic, so storages made on different threads get
// different ids.
std::atomic<uint64_t> lastId{0};
}  // namespace

SettingsStorage::SettingsStorage(std::string path)
    : path_(std::move(path)), id_(++lastId), inMemory_(path_ == kInMemory) {
    Open();
}

SettingsStorage::~SettingsStorage() {
    if (db_) sqlite3_close(db_);
}

// Clearing db_ makes a repeated call harmless. SQLite refuses to close a handle that still has
// prepared statements, so each must be finalized before this is called.
void SettingsStorage::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SettingsStorage::Open() {
    if (inMemory_) return;  // the values are the store: there is no file to read or write
    std::error_code ec;
    // The error is not examined here: if the folder is still absent, opening the file fails and
    // TryOpen handles that.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    const auto giveUp = std::chrono::steady_clock::now() + kLockedOpenPatience;
    auto wait = std::chrono::milliseconds(25);
    Opened result = TryOpen();
    while (result == Opened::Busy && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(wait);
        // The pauses run 25, 50, 100, 200, 400 and then 500 ms. The deadline is checked before a
        // pause, so the last try can fall after it.
        wait = std::min(wait * 2, std::chrono::milliseconds(500));
        result = TryOpen();
    }
    // Once open, a save waits this long for another program's write to end.
    if (db_) sqlite3_busy_timeout(db_, 2000);
    if (result == Opened::Busy) {
        // The handle may still be open from the last try. values_ is already empty, since a Busy
        // try stores no rows.
        Close();
        readOnly_ = reportedUnwritable_ = true;
        Debug::LogError("settings storage: " + path_ + " stays locked by another program; nothing is read or saved");
    }
}

// Each try starts from nothing, because Open may call this repeatedly and an earlier try may have
// left a handle or the read-only flag set.
SettingsStorage::Opened SettingsStorage::TryOpen() {
    Close();
    values_.clear();
    readOnly_ = false;
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. The message is copied because
        // OpenReadOnly closes that handle first.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return OpenReadOnly(why);
    }
    sqlite3_busy_timeout(db_, 200);
    // WAL needs files beside the store: a folder that takes none leaves the store readable only.
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL;", -1, &st, nullptr);
    std::string mode;
    if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        mode = t ? reinterpret_cast<const char*>(t) : "";
        rc = SQLITE_OK;
    }
    // Copied before finalize and Close, after which the handle's message may be changed or gone.
    const std::string pragmaError = sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    if (IsBusy(rc)) return Opened::Busy;
    if (rc != SQLITE_OK) return OpenReadOnly(pragmaError);
    if (mode != "wal") return OpenReadOnly("WAL cannot be set");
    char* err = nullptr;
    rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);", nullptr,
                      nullptr, &err);
    const std::string createError = err ? err : "";
    sqlite3_free(err);
    if (IsBusy(rc)) return Opened::Busy;
    if (rc != SQLITE_OK) return OpenReadOnly(createError);
    const Opened read = ReadAll();
    if (read == Opened::Failed) ReportUnreadable();
    return read;
}

void SettingsStorage::ReportUnreadable() {
    // A corrupt page or another schema: said at once, and the store is left as it is.
    Close();
    values_.clear();
    readOnly_ = true;
    reportedUnwritable_ = true;
    Debug::LogError("settings storage: " + path_ + " cannot be read: " + readError_ +
                    "; it is left untouched and progress will not be saved");
}

// Returns Ok when the rows could be read, or when no file exists and the game starts empty. Busy
// passes back to Open for another try, and `why` is kept for the error that Save logs later.
SettingsStorage::Opened SettingsStorage::OpenReadOnly(const std::string& why) {
    Close();
    readOnly_ = true;
    unwritableReason_ = why;
    // Read-only first; a store in WAL mode whose folder takes no files at all reads as it stands.
    const std::string uri = "file:" + UriPath(path_) + "?immutable=1";
    for (auto [name, flags] : {std::pair{path_, SQLITE_OPEN_READONLY},
                               std::pair{uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}}) {
        Close();
        if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) continue;
        sqlite3_busy_timeout(db_, 200);
        const Opened read = ReadAll();
        if (read != Opened::Failed) return read;
    }
    Close();
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        // Nothing to read: a new game that cannot be kept.
        Debug::LogError("settings storage: cannot open " + path_ + ": " + why + "; progress will not be saved");
        reportedUnwritable_ = true;
        return Opened::Ok;
    }
    ReportUnreadable();
    return Opened::Failed;
}

// Fills a local map and moves it into values_ only after the last row, so a read that fails midway
// never leaves part of the store visible. If prepare fails, `st` stays null, finalize does
// nothing, and `rc` carries the error to the checks below.
SettingsStorage::Opened SettingsStorage::ReadAll() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs;", -1, &st, nullptr);
    std::map<std::string, std::string> read;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            auto text = [st](int col) {
                const unsigned char* t = sqlite3_column_text(st, col);
                // The byte count is passed so that a text with a zero byte inside is not cut
                // there.
                return std::string(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_bytes(st, col));
            };
            read[text(0)] = text(1);
        }
    }
    const std::string error = sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    if (IsBusy(rc)) return Opened::Busy;
    if (rc != SQLITE_DONE) {
        readError_ = error;
        return Opened::Failed;
    }
    values_ = std::move(read);
    return Opened::Ok;
}

bool SettingsStorage::HasKey(const std::string& key) const { return values_.count(key) != 0; }

std::string SettingsStorage::GetString(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

void SettingsStorage::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    pending_[key] = value;
}

void SettingsStorage::DeleteKey(const std::string& key) {
    values_.erase(key);
    // An empty optional marks a deletion for Save; erasing the entry instead would leave the old
    // row in the file.
    pending_[key] = std::nullopt;
}

void SettingsStorage::DeleteAll() {
    values_.clear();
    // Earlier changes no longer matter, while later ones collect afresh: after a=1, DeleteAll and
    // b=2, Save empties the table and then writes only b.
    pending_.clear();
    clearAll_ = true;
}

namespace {
std::function<void(uint64_t)>& CommitHook() {
    static std::function<void(uint64_t)> hook;
    return hook;
}
uint64_t commits = 0;
}  // namespace

void SettingsStorage::SetCommitHook(std::function<void(uint64_t)> hook) {
    CommitHook() = std::move(hook);
    // Numbering restarts with each hook, so its first call receives 1.
    commits = 0;
}

// Only the end of the outermost transaction saves, and only if Save was called inside one: three
// calls at depth 2 become one write.
void SettingsStorage::EndTransaction() {
    if (transactionDepth_ > 0) --transactionDepth_;
    if (transactionDepth_ > 0 || !saveWanted_) return;
    saveWanted_ = false;
    Save();
}

// Within a transaction, true means only that the save was noted. Otherwise false leaves pending_
// and clearAll_ as they were, so a later call tries the same changes again.
bool SettingsStorage::Save() {
    if (transactionDepth_ > 0) {
        saveWanted_ = true;
        return true;
    }
    if (!HasPendingWrites()) return true;
    if (inMemory_) {
        pending_.clear();
        clearAll_ = false;
        return true;
    }
    if (readOnly_ || !db_) {
        if (!reportedUnwritable_)
            Debug::LogError("settings storage: " + path_ + " cannot be written (" +
                            (unwritableReason_.empty() ? std::string("not open") : unwritableReason_) +
                            "); progress is not saved");
        reportedUnwritable_ = true;
        return false;
    }
    // Runs before BEGIN, so the count covers attempts, including those that then fail.
    if (CommitHook()) CommitHook()(++commits);
    // IMMEDIATE takes the write lock now, so waiting for another program happens before any change
    // is made.
    if (!Exec(db_, "BEGIN IMMEDIATE;")) return false;
    // The clearing must precede the loop, which adds the values set after DeleteAll.
    bool ok = !clearAll_ || Exec(db_, "DELETE FROM prefs;");
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2;",
                            -1, &upsert, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1;", -1, &remove, nullptr) == SQLITE_OK;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        sqlite3_stmt* st = it->second ? upsert : remove;
        // A statement that has been stepped must be reset before it can be bound again; both are
        // reused for every key.
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
        if (it->second)
            sqlite3_bind_text(st, 2, it->second->data(), static_cast<int>(it->second->size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    // Logged before the finalize calls and ROLLBACK, which could replace the handle's message.
    if (!ok) Debug::LogError(std::string("settings storage: save failed: ") + sqlite3_errmsg(db_));
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (ok && Exec(db_, "COMMIT;")) {
        // Forgotten only once COMMIT has succeeded; until then these are the sole record of what
        // the file lacks.
        pending_.clear();
        clearAll_ = false;
        return true;
    }
    Exec(db_, "ROLLBACK;");
    return false;
}

std::vector<std::string> SettingsStorage::Keys() const {
    std::vector<std::string> keys;
    // values_ is an ordered map, so the keys come out sorted, unsaved ones included.
    for (auto& [k, _] : values_) keys.push_back(k);
    return keys;
}

}  // namespace Engine
