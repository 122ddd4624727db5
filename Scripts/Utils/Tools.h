#pragma once

#include <optional>
#include <string>
#include <vector>

// The game's toolkit of static operations. Preferences (ToolsPrefs.cpp) come in three scopes:
// global entries, entries of the current mission's dictionary and entries of a named mission's
// dictionary; every write is flushed to disk at once, except the wipe of the whole store.
// Progress, coins and the Mansion clock are in ToolsProgress.cpp, the cloud copy in ToolsCloud.cpp.
class Tools {
public:
    // Global scope.
    static void SetPrefGlobalBool(const std::string& key, bool value);
    static void SetPrefGlobalInt(const std::string& key, int value);
    static void SetPrefGlobalFloat(const std::string& key, float value);
    static void SetPrefGlobalString(const std::string& key, const std::string& value);
    static bool GetPrefGlobalBool(const std::string& key, bool def);
    static int GetPrefGlobalInt(const std::string& key, int def);
    static float GetPrefGlobalFloat(const std::string& key, float def);
    static std::string GetPrefGlobalString(const std::string& key, const std::string& def);
    static std::optional<std::string> GetPrefGlobalString(const std::string& key);
    // The global "CurrentMission", "OilStation" when absent; looked up again at every call.
    static std::string GetCurrentMission();
    static void DeletePrefsGlobalKey(const std::string& key);
    // Whether the storage holds an entry for the key, checked or not.
    static bool ExistsPrefKey(const std::string& key);
    // Deletes the whole store and every other entry of the settings storage; not flushed.
    static void DeleteAll();
    // A text where a boolean belongs is a slip (a missing argument), not a true.
    static void SetPrefGlobalBool(const std::string&, const char*) = delete;
    static bool GetPrefGlobalBool(const std::string&, const char*) = delete;
    static void SetPrefBool(const std::string&, const char*) = delete;
    static bool GetPrefBool(const std::string&, const char*) = delete;

    // Current-mission scope.
    static void SetPrefBool(const std::string& key, bool value);
    static void SetPrefInt(const std::string& key, int value);
    static void SetPrefFloat(const std::string& key, float value);
    static void SetPrefString(const std::string& key, const std::string& value);
    static void SetPrefStringArray(const std::string& key, const std::vector<std::string>& values);
    static void SetPrefIntArray(const std::string& key, const std::vector<int>& values);
    static bool GetPrefBool(const std::string& key, bool def = false);
    static int GetPrefInt(const std::string& key, int def);
    static float GetPrefFloat(const std::string& key, float def);
    static std::string GetPrefString(const std::string& key, const std::string& def);
    static std::optional<std::string> GetPrefString(const std::string& key);
    // New lists each time; changing one changes nothing until it is stored again.
    static std::vector<std::string> GetPrefStringArray(const std::string& key);
    static std::vector<int> GetPrefIntArray(const std::string& key, const std::vector<int>& def = {});
    static bool ShowingFinishMission();
    static void DeletePrefsKey(const std::string& key);
    // Removes the current mission's state dictionary; its progress stays.
    static void DeleteAllPrefs();
    static int GetPrefsMissionCount();

    // Named-mission scope.
    static void SetPrefBool(const std::string& mission, const std::string& key, bool value);
    static void SetPrefInt(const std::string& mission, const std::string& key, int value);
    static void SetPrefString(const std::string& mission, const std::string& key, const std::string& value);
    static void SetPrefIntArray(const std::string& mission, const std::string& key, const std::vector<int>& values);
    static bool GetPrefBool(const std::string& mission, const std::string& key, bool def);
    static int GetPrefInt(const std::string& mission, const std::string& key, int def);
    static std::string GetPrefString(const std::string& mission, const std::string& key, const std::string& def);
    static std::optional<std::string> GetPrefStringByMission(const std::string& mission, const std::string& key);
    static std::vector<std::string> GetPrefStringArray(const std::string& mission, const std::string& key);
    static void DeletePrefsKey(const std::string& mission, const std::string& key);
    static void DeleteAllPrefs(const std::string& mission);
    // The mission's state, extras and progress, with one flush at the end.
    static void DeleteAllMissionPrefs(const std::string& mission);
    // "[" + name + ", " + value + "]" per entry of the mission's state, in the dictionary's order.
    static std::vector<std::string> GetPrefsMission(const std::string& mission);
    static int GetPrefsMissionCount(const std::string& mission);

    // Progress of the current mission: named steps with weights, and extras.
    static void AddProgressPref(const std::string& key, float weight);
    static void AddProgressExtraPref(const std::string& key, float weight);
    static void AddReturnProgressPref(const std::string& name);
    // The return extra of an item, granted once until the mission's state is reset.
    static void AddOnceReturnProgressPref(const std::string& name);
    static void RemoveReturnProgressPref(const std::string& name);
    // Removes an entry of the extras (not of the progress).
    static void RemoveProgressPref(const std::string& key);
    static void RemoveMissionProgressPref(const std::string& key);
    static bool ContainsProgressPref(const std::string& key);
    static float GetProgressPref(const std::string& key);
    static float GetProgressExtraPref(const std::string& key);

    // Progress of a named mission.
    static std::vector<std::string> GetProgressList(const std::string& mission);
    static std::vector<std::string> GetProgressExtraList(const std::string& mission);
    static float GetProgressCount(const std::string& mission);
    static float GetProgressExtraCount(const std::string& mission);
    static float GetTotalMissionPrefs(const std::string& mission);
    static float GetTotalMissionExrasPrefs(const std::string& mission);
    static int GetMissionPercentage(const std::string& mission);
    static int GetMissionExtrasPercentage(const std::string& mission);
    // The mission's hint keys, the list itself; an empty list for any other name.
    static const std::vector<std::string>& GetHelpValues(const std::string& mission);

    // The Mansion clock follows the Mansion's progress.
    static void UpdateClock();
    static int GetCoins();
    static void UpdateCoins(int coins);

    // The cloud copy of the store: Base64 of a 4-byte little-endian length and a gzip stream.
    static std::string ExportPrefs();
    // Puts "Coins" (10 when absent) and the export into the cloud variables and asks for a save.
    static void SaveToCloud();
    static std::string CompressString(const std::string& text);
    // Imports a cloud copy. A bad copy is logged and changes nothing: false.
    static bool ImportPrefs(const std::string& blob);
    // Throws std::invalid_argument for anything but a well-formed blob, whose declared length
    // (at most 32 MiB) is exactly the inflated size.
    static std::string DecompressString(const std::string& compressedText);

    // UI texts (ToolsText.cpp). Until the language tables come, every key gives "Not found: " + key.
    static std::string GetString(const std::string& key);
    // The text with the parameters in its numbered places {0}, {1}, ...
    static std::string GetString(const std::string& key, const std::vector<std::string>& parameters);
};
