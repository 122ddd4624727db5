#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Engine {

// The engine's local key-value settings storage: a SQLite database, table prefs(key, value).
// Writes are pending until Save, which commits them in one transaction, so a crash loses at most
// the unsaved writes and never leaves a half-written store.
class SettingsStorage {
public:
    // kInMemory: a store that lasts as long as the process (the explorer's short-lived games), its
    // values kept in the map alone; nothing to lose on a crash and nothing to read back.
    static constexpr const char* kInMemory = ":memory:";
    explicit SettingsStorage(std::string path);
    ~SettingsStorage();
    SettingsStorage(const SettingsStorage&) = delete;
    SettingsStorage& operator=(const SettingsStorage&) = delete;

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key) const;  // "" when absent
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Commits pending writes; false (logged) when the database refused them, which stay pending.
    // A store that cannot be written is reported once, at the first save that would write.
    bool Save();
    // Writes that belong together: while a transaction is open Save only notes that it is wanted,
    // and the end of the outermost one saves, so they reach the disk in one commit or not at all.
    void BeginTransaction() { ++transactionDepth_; }
    void EndTransaction();
    // Called before each commit with its number (1, 2, ...): a test's way to end the process
    // between two commits. None by default.
    static void SetCommitHook(std::function<void(uint64_t)> hook);
    // Opened, but only for reading (its folder or file is read-only, or it failed its first read):
    // what it holds is shown and nothing is written to it.
    bool readOnly() const { return readOnly_; }
    std::vector<std::string> Keys() const;
    bool HasPendingWrites() const { return clearAll_ || !pending_.empty(); }
    const std::string& path() const { return path_; }
    // Unique within the process: caches kept outside the engine tell one run's storage from the next.
    uint64_t id() const { return id_; }

private:
    enum class Opened { Ok, Busy, Failed };
    void Open();
    // One try: read-write in WAL mode, else read-only; Busy while another process holds a lock.
    Opened TryOpen();
    Opened OpenReadOnly(const std::string& why);
    Opened ReadAll();  // Failed: readError_ says why
    void ReportUnreadable();
    void Close();

    std::string path_;
    uint64_t id_;
    bool inMemory_;
    sqlite3* db_ = nullptr;
    std::map<std::string, std::string> values_;                  // what reads see, pending writes included
    std::map<std::string, std::optional<std::string>> pending_;  // nullopt: a deletion
    bool clearAll_ = false;
    bool readOnly_ = false;
    bool reportedUnwritable_ = false;
    int transactionDepth_ = 0;
    bool saveWanted_ = false;
    std::string unwritableReason_;
    std::string readError_;
};

}  // namespace Engine
