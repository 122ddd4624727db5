/*
 * Loads the texts and the dialog script of the player's language and answers lookups by key. The
 * manager and the language code live in a state kept per World, and each reload replaces the whole
 * manager. Texts pass from ReadJson through LoadTable into a shared table; scripts pass from
 * ReadJson through LoadScript and ParseAllDialogs into script_, after which voices from English
 * files are laid over their lines. A structural fault in a script is thrown with its place, gains
 * the file's name on the way up and ends as a log entry, and the load goes on with what it has.
 * Tables and scripts already built from a document are kept and used again.
 */
#include "Scripts/Localization/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Application.h"
#include "Engine/AssetError.h"
#include "Engine/Debug.h"
#include "Engine/DocumentCache.h"
#include "Engine/JsonFile.h"
#include "Engine/World.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Utils/Tools.h"

// Shouts whose voices come from the common English file, laid over those of the mission's English
// script.
const std::vector<std::string> LocalizationManager::commonStrings{"pick.up.first", "briefcase.full", "does.not.work"};

namespace {

using Json = nlohmann::json;

// The manager of one run: kept per World, so a new run (or test) starts without one.
struct LocalizationState {
    explicit LocalizationState(Engine::World&) {}
    std::unique_ptr<LocalizationManager> instance;
    std::string currentLang;
};

LocalizationState& State() { return Engine::World::Current().Service<LocalizationState>(); }

// Reading also stores the code in the state, so currentLang() answers with the language read last,
// even if the texts were loaded in another.
std::string ReadLanguagePref() {
    State().currentLang = Tools::GetPrefGlobalString(PrefsKeys::CurrentLanguage, LocalizationManager::GetDefaultLang());
    return State().currentLang;
}

// Made and stored before it loads anything, so lookups during the load find it.
LocalizationManager& Renew() {
    // The assignment destroys the previous manager: references and pointers to it must not be used
    // after this.
    State().instance = std::make_unique<LocalizationManager>();
    return *State().instance;
}

std::string Lower(std::string text) {
    // Each byte is taken as unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 may be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A fault of a file's structure, at a JSON pointer; the file's name is added where it is known.
struct Fault {
    std::string place;
    std::string message;
};

// The text of an optional attribute; anything but a text where a text belongs is malformed.
std::optional<std::string> Attribute(const Json& obj, const char* name, const std::string& place) {
    auto it = obj.find(name);
    if (it == obj.end()) return std::nullopt;
    // Absent and wrong are told apart: no "@key" gives nullopt, while a number or a null under
    // "@key" in the fourth dialog throws with the place "/dialog/3/@key".
    if (!it->is_string()) throw Fault{place + "/" + name, "must be a text"};
    return it->get<std::string>();
}

// The optional text attributes of a record, by their names in the file.
template <class T>
void ReadAttributes(T& record, const Json& obj, const std::string& place,
                    std::initializer_list<std::pair<const char*, std::optional<std::string> T::*>> fields) {
    // The fields are pointers to members, so the same loop fills dialogs, lines, menus and
    // choices.
    for (auto [name, field] : fields) record.*field = Attribute(obj, name, place);
}

// The result refers into the document itself, so it must not outlive it.
const Json& Required(const Json& obj, const char* name, const std::string& place) {
    auto it = obj.find(name);
    if (it == obj.end()) throw Fault{place, std::string("missing \"") + name + "\""};
    return *it;
}

void RequireObject(const Json& j, const std::string& place) {
    if (!j.is_object()) throw Fault{place, "must be an object"};
}

const Json& RequireArray(const Json& obj, const char* name, const std::string& place) {
    const Json& list = Required(obj, name, place);
    if (!list.is_array()) throw Fault{place + "/" + name, "must be an array"};
    return list;
}

}  // namespace

// The manager itself.

std::string LocalizationManager::GetDefaultLang() {
    static const std::map<std::string, std::string, std::less<>> codes{
        {"French", "fr"},     {"German", "de"},     {"Italian", "it"},           {"Russian", "ru"},
        {"Spanish", "es"},    {"Korean", "kr"},     {"Portuguese", "pt"},        {"Japanese", "jp"},
        {"Turkish", "tr"},    {"Polish", "pl"},     {"ChineseSimplified", "zh"}, {"Vietnamese", "vi"},
        {"Indonesian", "id"},
    };
    // A system language outside the list gets the fallback: "German" gives "de", "Dutch" gives
    // fallbackLang.
    auto it = codes.find(Engine::Application::systemLanguage());
    return it == codes.end() ? fallbackLang : it->second;
}

// The preference is read at every call, but files are loaded only when no manager exists: after a
// language change the old texts stay until a reload. What is loaded here is the text table; the
// dialog script comes with Reload.
LocalizationManager& LocalizationManager::GetInstance() {
    std::string lang = ReadLanguagePref();
    if (!State().instance) Renew().LoadLocalizedText(lang);
    return *State().instance;
}

// Unlike GetInstance, this makes nothing: it gives null before the first load and after Destroy.
LocalizationManager* LocalizationManager::instance() { return State().instance.get(); }

const std::string& LocalizationManager::currentLang() { return State().currentLang; }

void LocalizationManager::Reload(const std::string& mission) {
    std::string lang = ReadLanguagePref();
    LocalizationManager& manager = Renew();
    manager.LoadLocalizedText(lang);
    manager.LoadLocalizedJsonDialogs(lang, mission);
}

void LocalizationManager::ReloadLocalizedText() {
    std::string lang = ReadLanguagePref();
    // Said once, as the player picks the language, not at every start after.
    if (lang != fallbackLang && !GetJsonString(lang + "/generic_values.json"))
        Engine::Debug::LogWarning("No " + lang + "/generic_values.json: the texts are in English");
    // The new manager holds the text table alone. The old one's dialog script went with it, so
    // GetShout, GetDialog and GetOptionDialog find nothing until a script is loaded again.
    Renew().LoadLocalizedText(lang);
}

void LocalizationManager::Destroy() { State().instance.reset(); }

// The text table.

void LocalizationManager::LoadLocalizedText(const std::string& lang) {
    const std::string file = lang + "/generic_values.json";
    auto data = ReadJson(file);
    // Success needs a file that is present, parsed and rightly structured; any other outcome moves
    // on to the fallback language.
    if (data && *data && LoadTable(*data, file)) return;
    if (lang != fallbackLang) {
        const std::string english = std::string(fallbackLang) + "/generic_values.json";
        data = ReadJson(english);
        if (data && *data && LoadTable(*data, english)) return;
    }
    // Without a table every text shows its key; a test World or a stripped build has none.
    if (!data) Engine::Debug::LogMiss("text table", std::string(fallbackLang) + "/generic_values.json");
}

bool LocalizationManager::LoadTable(const std::shared_ptr<const Json>& data, const std::string& file) {
    try {
        // Both checks come before the cache, so the builder below can take "items" as a given
        // array.
        RequireObject(*data, "");
        RequireArray(*data, "items", "");
    } catch (const Fault& f) {
        Engine::Debug::LogError(Engine::AssetError(file, f.place, f.message).what());
        return false;
    }
    // The table of a text read before is the one built then, its faults told again.
    struct Built {
        std::shared_ptr<const Table> table;
        std::vector<std::string> faults;
    };
    // Being static, the cache outlives the managers and Worlds that use it.
    static Engine::DocumentCache<Built> built;
    const auto kept = built.Of(file, data, [](const Json& doc, const std::string& file) {
        Built made;
        // An entry that is not sound is left out, so that the rest still answers.
        Table table;
        const Json& items = doc.at("items");
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string place = "/items/" + std::to_string(i);
            const Json& item = items[i];
            auto key = item.is_object() ? item.find("key") : item.end();
            auto value = item.is_object() ? item.find("value") : item.end();
            // The object test comes first: for anything but an object both iterators are end() and
            // must not be read.
            if (!item.is_object() || key == item.end() || !key->is_string() || value == item.end() || !value->is_string()) {
                made.faults.push_back(file + ": " + place + ": an entry has a text \"key\" and a text \"value\"");
                continue;
            }
            // emplace leaves an existing entry alone: of "a" with "x" and a later "a" with "y",
            // the table keeps "x". Dialogs and shouts follow the opposite rule, where the last
            // record of a key counts.
            if (!table.emplace(key->get<std::string>(), value->get<std::string>()).second)
                made.faults.push_back(file + ": " + place + ": the key \"" + key->get<std::string>() +
                                      "\" repeats; the first one stands");
        }
        made.table = std::make_shared<const Table>(std::move(table));
        return std::make_shared<const Built>(std::move(made));
    });
    for (const std::string& fault : kept->faults) Engine::Debug::LogError(fault);
    // The manager shares the cached table rather than copying it, which works because the table is
    // const.
    localizedText = kept->table;
    isReady = true;
    tableLoaded = true;
    return true;
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    auto it = localizedText->find(key);
    if (it != localizedText->end()) return it->second;
    if (tableLoaded) Engine::Debug::LogMiss("text", key);  // an absent table was logged once already
    // The key is part of the returned text, so a missing entry can be recognised on screen.
    return std::string(missingTextString) + ": " + key;
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key,
                                                   const std::vector<std::string>& parameters) const {
    return Format(GetLocalizedValue(key), parameters);
}

bool LocalizationManager::ContainsLocalizedValue(const std::string& key) const { return localizedText->contains(key); }

// Puts the parameters into the places "{0}", "{1}" and so on, in a single pass over the format.
// Inserted text is not scanned again, so a parameter that itself contains "{0}" comes out as it
// is. With the parameters "3" and "7", "{{{0}}} of {1}" gives "{3} of 7": the first two braces
// make one, "{0}" becomes "3", and the last two braces make one again.
std::string LocalizationManager::Format(const std::string& format, const std::vector<std::string>& parameters) {
    std::string out;
    bool faulty = false;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i);
            std::string inside = close == std::string::npos ? "" : format.substr(i + 1, close - i - 1);
            // At most five digits pass, so std::stoul cannot overflow; an empty place, a sign or a
            // name fails the test as well.
            bool digits = !inside.empty() && inside.size() < 6 &&
                          std::all_of(inside.begin(), inside.end(), [](unsigned char d) { return std::isdigit(d); });
            if (digits && std::stoul(inside) < parameters.size()) {
                out += parameters[std::stoul(inside)];
                // Now at the closing brace, which the loop's own increment steps over.
                i = close;
                continue;
            }
        }
        // A brace that gets here belongs to no valid place. It is kept in the text and reported
        // once at the end: "{0} {2}" with the single parameter "a" gives "a {2}" and an error.
        if (c == '{' || c == '}') faulty = true;
        out += c;
    }
    if (faulty) Engine::Debug::LogError("Text \"" + format + "\": a place without its argument or a single brace");
    return out;
}

// Files.

std::optional<std::shared_ptr<const Json>> LocalizationManager::ReadJson(const std::string& filePath) {
    const std::string path = Engine::Application::dataPath() + "/" + filePath;
    try {
        // Three outcomes must be kept apart by callers: nullopt for an absent file, a null pointer
        // for one that cannot be used, and otherwise the document.
        if (auto doc = Engine::JsonFile::ReadSharedIfPresent(path, filePath)) return doc;
        return std::nullopt;
    } catch (const Engine::AssetError& e) {
        Engine::Debug::LogError(e.what());
        // This null is wrapped in a filled optional, so it does not read as an absent file; the
        // error has just been logged.
        return nullptr;
    }
}

std::optional<std::string> LocalizationManager::GetJsonString(const std::string& filePath) {
    std::ifstream in(Engine::Application::dataPath() + "/" + filePath, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    std::string out = text.str();
    // Searching with position 0 looks at the very start alone, where a UTF-8 byte order mark is
    // cut off.
    if (out.rfind("\xEF\xBB\xBF", 0) == 0) out.erase(0, 3);
    return out;
}

// Dialog scripts.

std::optional<Script> LocalizationManager::LoadScript(const std::string& file,
                                                      const std::optional<std::shared_ptr<const Json>>& data, bool required) {
    // The required flag decides only whether an absent file is logged; the result is nullopt
    // either way.
    if (!data) {
        if (required) Engine::Debug::LogError(file + ": cannot read the file");
        return std::nullopt;
    }
    // ReadJson has already logged why this document is unusable.
    if (!*data) return std::nullopt;
    // The script of a document read before is the one parsed then, copied whole: every restore of
    // a game reads its mission's script again, and parsing a long one took a fifth of a restore.
    static Engine::DocumentCache<Script> parsed;
    // The copy given out matters: voices are written into its lines later, and the kept script
    // must not see them.
    try {
        return parsed.Of(file, *data, [](const Json& doc, const std::string& file) {
            return std::make_shared<const Script>(ParseAllDialogs(doc, file));
        })->Copy();
    } catch (const Engine::AssetError& e) {
        Engine::Debug::LogError(e.what());
        return std::nullopt;
    }
}

void LocalizationManager::LoadLocalizedJsonDialogs(const std::string& lang, const std::string& pMission) {
    // File names use the mission in lower case: "Swamp" in "es" looks for "es/swamp_dialogs.json".
    const std::string m = Lower(pMission);
    const std::string own = lang + "/" + m + "_dialogs.json";
    const std::string english = std::string(fallbackLang) + "/" + m + "_dialogs.json";
    const bool isEnglish = lang == fallbackLang;
    const std::string commonFile = std::string(fallbackLang) + "/common_dialogs_voices.json";
    const auto twinData = ReadJson(english);
    // In English the mission's own file and its twin are the same, so it is read once.
    const auto ownData = isEnglish ? twinData : ReadJson(own);
    const auto commonData = ReadJson(commonFile);

    // The voiced script of the same documents as the last load's is the one made then, copied
    // whole: every restore of a game loads its script, and the copies and the voices laid over
    // them took a twentieth of it. Only a load that read and parsed every document is kept.
    struct Made {
        std::vector<std::shared_ptr<const Json>> from;  // held, so that no other document takes their place
        std::optional<Script> script;
    };
    static Made made;
    // Absent and unusable documents both become null here.
    auto document = [](const auto& data) { return data ? *data : nullptr; };
    const std::vector<std::shared_ptr<const Json>> from{document(twinData), document(ownData), document(commonData)};
    // This compares pointers, not contents: it holds only when all three reads gave the very same
    // documents as the load that was kept.
    if (made.script && made.from == from) {
        script_ = std::make_unique<Script>(made.script->Copy());
        isReady = true;
        return;
    }

    std::optional<Script> twin = LoadScript(english, twinData, true);
    // Copying the optional copies lists of pointers, not lines. In English, and after the fallback
    // below, mine and twin therefore share the same lines.
    std::optional<Script> mine = isEnglish ? twin : LoadScript(own, ownData, false);
    // Noted before the fallback can fill mine, so that a script borrowed from English is never
    // kept as a complete load.
    const bool whole = twin && mine;
    if (!mine && !isEnglish && twin) {
        // The warning is for a file that cannot be opened; one that was present but faulty has
        // been logged already.
        if (!GetJsonString(own)) Engine::Debug::LogWarning("No " + own + ": the dialogs are in English");
        mine = twin;
    }
    // Without any script the mission still starts: shouts show their keys, dialogs nothing.
    script_ = std::make_unique<Script>(mine ? std::move(*mine) : Script{});
    // Both voice steps write into script_, so it has to be set by now. The twin's voices go first
    // and the common ones second, so for the keys in commonStrings the common voices win.
    if (twin) AddVoicesToScript(*twin);
    std::optional<Script> common = LoadScript(commonFile, commonData, true);
    if (common)
        for (const std::string& key : commonStrings) AddDefaultVoicesToScript(*common, key);
    isReady = true;
    // The old entry goes even if nothing replaces it, which also lets go of the documents it held.
    made = {};
    // Copied after the voices are laid on and before the game can change any line.
    if (whole && common) made = {from, script_->Copy()};
}

Script LocalizationManager::ParseAllDialogs(const std::string& dataAsJson, const std::string& file) {
    // The parsed document lives just until this call ends; that is enough, since the records hold
    // their own copies of the strings.
    return ParseAllDialogs(*Engine::JsonFile::ParseShared(dataAsJson, file), file);
}

Script LocalizationManager::ParseAllDialogs(const Json& data, const std::string& file) {
    // One Fault anywhere refuses the whole script. It carries only the place, so the file's name
    // is added here.
    try {
        RequireObject(data, "");
        Script script;
        // A script must have a "shout" list, even an empty one, while "dialog" and "optionDialog"
        // may be left out.
        const Json& shouts = RequireArray(data, "shout", "");
        for (size_t i = 0; i < shouts.size(); ++i) {
            const std::string place = "/shout/" + std::to_string(i);
            RequireObject(shouts[i], place);
            auto shout = std::make_shared<Shout>();
            shout->key = Attribute(shouts[i], "@key", place);
            shout->lines = ParseLines(shouts[i], place);
            script.shouts.push_back(std::move(shout));
        }
        if (data.contains("dialog")) {
            const Json& dialogs = RequireArray(data, "dialog", "");
            for (size_t i = 0; i < dialogs.size(); ++i) {
                const std::string place = "/dialog/" + std::to_string(i);
                const Json& d = dialogs[i];
                RequireObject(d, place);
                auto dialog = std::make_shared<Dialog>();
                ReadAttributes(*dialog, d, place,
                               {{"@key", &Dialog::key}, {"@color", &Dialog::color}, {"@method", &Dialog::method},
                                {"@inputs", &Dialog::inputs}, {"@onSubmit", &Dialog::onSubmit},
                                {"@byeKey", &Dialog::byeKey}});
                dialog->lines = ParseLines(d, place);
                script.dialogs.push_back(std::move(dialog));
            }
        }
        if (data.contains("optionDialog")) script.optionDialogs = ParseOptionDialog(data);
        return script;
    } catch (const Fault& f) {
        throw Engine::AssetError(file, f.place, f.message);
    }
}

std::vector<std::shared_ptr<Line>> LocalizationManager::ParseLines(const Json& obj, const std::string& place) {
    const Json& lines = Required(obj, "line", place);
    std::vector<std::shared_ptr<Line>> out;
    // A single line may stand without a list. Its place then has no index: "/shout/2/line" rather
    // than "/shout/2/line/0".
    if (!lines.is_array()) {
        out.push_back(ParseLine(lines, place + "/line"));
        return out;
    }
    for (size_t i = 0; i < lines.size(); ++i) out.push_back(ParseLine(lines[i], place + "/line/" + std::to_string(i)));
    return out;
}

std::shared_ptr<Line> LocalizationManager::ParseLine(const Json& line, const std::string& place) {
    RequireObject(line, place);
    auto out = std::make_shared<Line>();
    out->value = Attribute(line, "@value", place);
    // A voice that is not a list gives no voices.
    if (auto voices = line.find("@voice"); voices != line.end() && voices->is_array()) {
        // Inside a list the rule is strict: one entry that is not a text refuses the whole script.
        for (size_t i = 0; i < voices->size(); ++i) {
            if (!(*voices)[i].is_string())
                throw Fault{place + "/@voice/" + std::to_string(i), "must be a text"};
            out->voices.push_back((*voices)[i].get<std::string>());
        }
    }
    ReadAttributes(*out, line, place,
                   {{"@actor", &Line::actor}, {"@optionDialogKey", &Line::optionDialogKey}, {"@trigger", &Line::trigger},
                    {"@time", &Line::time}, {"@close", &Line::close}, {"@key", &Line::key},
                    {"@animate", &Line::animate}, {"@color", &Line::color}});
    // Letter case does not matter here, so "True" counts, unlike "@close", whose text is kept as
    // written and compared exactly. Without the attribute forceTime stays false.
    if (std::optional<std::string> force = Attribute(line, "@forceTime", place)) {
        std::string lower = Lower(*force);
        if (lower != "true" && lower != "false")
            throw Fault{place + "/@forceTime", "must be \"true\" or \"false\""};
        out->forceTime = lower == "true";
    }
    return out;
}

std::vector<std::shared_ptr<OptionDialog>> LocalizationManager::ParseOptionDialog(const Json& obj) {
    // Indexing a const object with a missing key is undefined in this JSON library, so the caller
    // must check that "optionDialog" exists.
    const Json& menus = obj["optionDialog"];
    std::vector<std::shared_ptr<OptionDialog>> out;
    if (!menus.is_array()) {
        out.push_back(DoParseOptionDialog(menus, "/optionDialog"));
        return out;
    }
    for (size_t i = 0; i < menus.size(); ++i)
        out.push_back(DoParseOptionDialog(menus[i], "/optionDialog/" + std::to_string(i)));
    return out;
}

std::shared_ptr<OptionDialog> LocalizationManager::DoParseOptionDialog(const Json& optionDialogJson,
                                                                       const std::string& place) {
    RequireObject(optionDialogJson, place);
    auto menu = std::make_shared<OptionDialog>();
    ReadAttributes(*menu, optionDialogJson, place,
                   {{"@key", &OptionDialog::key}, {"@byeKey", &OptionDialog::byeKey}, {"@parent", &OptionDialog::parent}});
    // Unlike lines and menus, choices must come as a list, even when there is only one.
    const Json& choices = RequireArray(optionDialogJson, "optionLine", place);
    for (size_t i = 0; i < choices.size(); ++i) {
        const std::string at = place + "/optionLine/" + std::to_string(i);
        RequireObject(choices[i], at);
        auto choice = std::make_shared<OptionLine>();
        ReadAttributes(*choice, choices[i], at, {{"@dialogKey", &OptionLine::dialogKey}, {"@value", &OptionLine::value}});
        // The text is kept unchecked; only its absence is turned into "false".
        choice->loop = Attribute(choices[i], "@loop", at).value_or("false");
        menu->optionLines.push_back(std::move(choice));
    }
    return menu;
}

namespace {
// The last record of each key, the one a lookup by key finds.
template <class T>
std::unordered_map<std::string_view, const T*> LastByKey(const std::vector<std::shared_ptr<T>>& list) {
    // The map borrows from the list: its keys view the records' own strings and its values are
    // plain pointers, so the list must outlive it unchanged.
    std::unordered_map<std::string_view, const T*> out;
    for (const auto& record : list)
        if (record->key) out[*record->key] = record.get();
    return out;
}
}  // namespace

// Voices come from the English twin, line by line at the same place. Its records are found by key
// once: looked up one by one, a long script's twin took a thirtieth of every mission start.
void LocalizationManager::AddVoicesToScript(const Script& pScript) {
    auto copy = [](const std::vector<std::shared_ptr<Line>>& to, const std::vector<std::shared_ptr<Line>>& from) {
        // Lines are paired by position up to the shorter list. With three lines here and two in
        // the twin, the third keeps the voices from its own file; a paired line takes over the
        // twin's list even when that is empty.
        for (size_t i = 0; i < to.size() && i < from.size(); ++i) to[i]->voices = from[i]->voices;
    };
    // Serves shouts and dialogs alike. A record without a key, or whose key the twin lacks, keeps
    // its voices.
    auto voice = [&](const auto& records, const auto& twins) {
        const auto byKey = LastByKey(twins);
        for (const auto& record : records)
            if (auto it = record->key ? byKey.find(*record->key) : byKey.end(); it != byKey.end())
                copy(record->lines, it->second->lines);
    };
    voice(script_->shouts, pScript.shouts);
    voice(script_->dialogs, pScript.dialogs);
}

void LocalizationManager::AddDefaultVoicesToScript(const Script& pScript, const std::string& key) {
    // GetShout hands out the script's own record, not a copy, so writing to its lines changes
    // script_ itself.
    auto mine = GetShout(key);
    auto common = GetShout(pScript, key);
    // A mission without this shout, or a common file without it, is no error: the voices stay as
    // they are.
    if (!mine || !common) return;
    for (size_t i = 0; i < mine->lines.size() && i < common->lines.size(); ++i)
        mine->lines[i]->voices = common->lines[i]->voices;
}

// Lookups: a linear scan in file order, exact keys.

namespace {
// Walks from the back, so of two records with the same key the later one in the file is found, in
// line with LastByKey.
template <class T>
std::shared_ptr<T> Last(const std::vector<std::shared_ptr<T>>& list, const std::string& key) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->key && *(*it)->key == key) return *it;
    return nullptr;
}
}  // namespace

std::shared_ptr<Shout> LocalizationManager::GetShout(const std::string& key) const {
    return script_ ? GetShout(*script_, key) : nullptr;
}

std::shared_ptr<Shout> LocalizationManager::GetShout(const Script& pScript, const std::string& key) {
    return Last(pScript.shouts, key);
}

std::shared_ptr<Dialog> LocalizationManager::GetDialog(const std::string& key) const {
    return script_ ? GetDialog(*script_, key) : nullptr;
}

std::shared_ptr<Dialog> LocalizationManager::GetDialog(const Script& pScript, const std::string& key) {
    auto found = Last(pScript.dialogs, key);
    // A dialog is handed out as a clone, unlike a shout, which callers get as the script's own
    // record.
    return found ? found->Clone() : nullptr;
}

std::shared_ptr<OptionDialog> LocalizationManager::GetOptionDialog(const std::string& key) const {
    if (!script_) return nullptr;
    // Walks from the front, so here the first menu with the key wins, unlike dialogs and shouts.
    // The clone has its own list, but its choices are still those of the script.
    for (const auto& menu : script_->optionDialogs)
        if (menu->key && *menu->key == key) return menu->Clone();
    return nullptr;
}
