#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The engine's local settings storage, as game code uses it (only the save store does).
class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    // Saves wait while a transaction is open; the outermost end commits them all at once.
    static void BeginTransaction();
    static void EndTransaction();
    static std::vector<std::string> Keys();
    // Which storage is in use: another number means another run's storage (a cache of it is stale).
    static uint64_t StorageId();
};

}  // namespace Engine
