#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Dialog/Script.h"

// The language, its UI text table and the current mission's dialog script. A plain object, one at
// a time per run: made on first use, replaced whenever the language or the mission changes. Callers
// ask for it afresh each time and never keep it.
class LocalizationManager {
public:
    // The shouts voiced from the shared voice folder, with voices from the common voice file.
    static const std::vector<std::string> commonStrings;
    static constexpr const char* missingTextString = "Not found";
    static constexpr const char* fallbackLang = "en";

    // The device language's code: "fr", "de", ... or "en" for any other.
    static std::string GetDefaultLang();
    // The current manager, made (with its text table) on first use. Every call re-reads the
    // language preference into currentLang; only a new manager loads a table.
    static LocalizationManager& GetInstance();
    // The current manager, or null; never makes one.
    static LocalizationManager* instance();
    // The code read at the last GetInstance, Reload or ReloadLocalizedText.
    static const std::string& currentLang();
    // A new manager with the text table and the mission's dialog scripts.
    static void Reload(const std::string& mission);
    // A new manager with the text table only.
    static void ReloadLocalizedText();
    static void Destroy();

    void Run() {}
    // Loads lang/generic_values.json, or the English one when lang has none of its own.
    void LoadLocalizedText(const std::string& lang);
    // "Not found: " + key for a key the table lacks.
    std::string GetLocalizedValue(const std::string& key) const;
    std::string GetLocalizedValue(const std::string& key, const std::vector<std::string>& parameters) const;
    bool ContainsLocalizedValue(const std::string& key) const;
    bool GetIsReady() const { return isReady; }

    // Reads, parses and merges the mission's scripts of lang: the player's script, the English
    // twin's voices by position and the common voices. A file that is missing or malformed is
    // an error naming it; the mission still starts, with whatever loaded.
    void LoadLocalizedJsonDialogs(const std::string& lang, const std::string& pMission);
    // Null when no script is loaded.
    const Script* script() const { return script_.get(); }

    // The last shout of that key, the record itself; null when there is none.
    std::shared_ptr<Shout> GetShout(const std::string& key) const;
    static std::shared_ptr<Shout> GetShout(const Script& pScript, const std::string& key);
    // A clone of the last dialog of that key; null when there is none.
    std::shared_ptr<Dialog> GetDialog(const std::string& key) const;
    static std::shared_ptr<Dialog> GetDialog(const Script& pScript, const std::string& key);
    // A clone of the first option menu of that key; null when there is none.
    std::shared_ptr<OptionDialog> GetOptionDialog(const std::string& key) const;

    // A script from one file's text; a malformed one throws an Engine::AssetError naming `file`
    // and the place of the fault.
    static Script ParseAllDialogs(const std::string& dataAsJson, const std::string& file);
    static Script ParseAllDialogs(const nlohmann::json& data, const std::string& file);
    // Composite formatting: "{0}", "{1}"... take the arguments, "{{" and "}}" are braces. A place
    // without an argument, or a stray brace, stays as written (logged).
    static std::string Format(const std::string& format, const std::vector<std::string>& parameters);
    // The whole text of a file of the asset folder without its byte-order mark; none when it
    // cannot be read.
    static std::optional<std::string> GetJsonString(const std::string& filePath);

private:
    static std::vector<std::shared_ptr<Line>> ParseLines(const nlohmann::json& obj, const std::string& place);
    static std::shared_ptr<Line> ParseLine(const nlohmann::json& line, const std::string& place);
    static std::vector<std::shared_ptr<OptionDialog>> ParseOptionDialog(const nlohmann::json& obj);
    static std::shared_ptr<OptionDialog> DoParseOptionDialog(const nlohmann::json& optionDialogJson,
                                                             const std::string& place);
    // The parsed file (`data`, as ReadJson read it), or none with the error logged; a file that
    // does not exist is an error only when `required`.
    static std::optional<Script> LoadScript(const std::string& file,
                                            const std::optional<std::shared_ptr<const nlohmann::json>>& data, bool required);
    void AddVoicesToScript(const Script& pScript);
    void AddDefaultVoicesToScript(const Script& pScript, const std::string& key);
    // False (logged) when the document is no table; otherwise it loads the entries that are sound.
    bool LoadTable(const std::shared_ptr<const nlohmann::json>& data, const std::string& file);
    // A file of the asset folder parsed, shared with every read of it while it stays as it was:
    // none when there is no such file, null (the fault logged) when it does not parse.
    static std::optional<std::shared_ptr<const nlohmann::json>> ReadJson(const std::string& filePath);

    using Table = std::map<std::string, std::string, std::less<>>;
    std::shared_ptr<const Table> localizedText = std::make_shared<const Table>();
    std::unique_ptr<Script> script_;
    bool isReady = false;
    bool tableLoaded = false;  // a table was read, so a key it lacks is a counted miss
};
