#include "Engine/SettingsStorage.h"

#include <sqlite3.h>

#include <atomic>
#include <filesystem>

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

}  // namespace

namespace {
std::atomic<uint64_t> lastId{0};
}  // namespace

SettingsStorage::SettingsStorage(std::string path) : path_(std::move(path)), id_(++lastId) { Open(); }

SettingsStorage::~SettingsStorage() {
    if (db_) sqlite3_close(db_);
}

void SettingsStorage::Open() {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK) {
        Debug::LogError("settings storage: cannot open " + path_ + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, 2000);
    if (!Exec(db_, "PRAGMA journal_mode=WAL;") ||
        !Exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);")) {
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs;", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto text = [st](int col) {
                const unsigned char* t = sqlite3_column_text(st, col);
                return std::string(t ? reinterpret_cast<const char*>(t) : "", sqlite3_column_bytes(st, col));
            };
            values_[text(0)] = text(1);
        }
    }
    sqlite3_finalize(st);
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
    pending_[key] = std::nullopt;
}

void SettingsStorage::DeleteAll() {
    values_.clear();
    pending_.clear();
    clearAll_ = true;
}

bool SettingsStorage::Save() {
    if (!HasPendingWrites()) return true;
    if (!db_) {
        Debug::LogError("settings storage: not open, nothing saved to " + path_);
        return false;
    }
    if (!Exec(db_, "BEGIN IMMEDIATE;")) return false;
    bool ok = !clearAll_ || Exec(db_, "DELETE FROM prefs;");
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2;",
                            -1, &upsert, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1;", -1, &remove, nullptr) == SQLITE_OK;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        sqlite3_stmt* st = it->second ? upsert : remove;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
        if (it->second)
            sqlite3_bind_text(st, 2, it->second->data(), static_cast<int>(it->second->size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    if (!ok) Debug::LogError(std::string("settings storage: save failed: ") + sqlite3_errmsg(db_));
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (ok && Exec(db_, "COMMIT;")) {
        pending_.clear();
        clearAll_ = false;
        return true;
    }
    Exec(db_, "ROLLBACK;");
    return false;
}

std::vector<std::string> SettingsStorage::Keys() const {
    std::vector<std::string> keys;
    for (auto& [k, _] : values_) keys.push_back(k);
    return keys;
}

}  // namespace Engine
