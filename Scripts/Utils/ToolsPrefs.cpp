/*
 * Reads and writes saved values through Zeph::Prefs in three scopes: global keys, keys of the
 * current mission, and keys of a mission named by the caller. The current-mission forms ask
 * GetCurrentMission on each call, and that is itself a global preference, so changing it redirects
 * them from then on. Setters and single-key removals end in Prefs::Save. Readers fall back on a
 * default or an empty result, and the range and capped-list readers also log when they refuse or
 * shorten what is stored.
 */
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Log.h"
#include "Zeph/Prefs.h"

using Zeph::Prefs;
using Zeph::Value;

namespace {

// Each call saves on its own. Writes that belong together are wrapped by their caller in a
// Zeph::PrefsTransaction, as AddProgressPref does.
void SetGlobal(const std::string& key, const Value& value) {
    Prefs::Set(key, value);
    Prefs::Save();
}

void SetEntry(const std::string& mission, const std::string& key, const Value& value) {
    Prefs::Set(mission, key, value);
    Prefs::Save();
}

// Only the four numeric kinds pass. A boolean, or a string that merely looks like a number, is not
// converted by the range readers but handled like a value out of range.
bool IsNumber(const Value& v) {
    const auto k = v.kind();
    return k == Value::Kind::Int || k == Value::Kind::Long || k == Value::Kind::Float || k == Value::Kind::Double;
}

// Nothing stored gives the default silently. A stored value that is not a number, or lies outside
// min to max with both ends included, gives the default with a warning.
int InRange(const std::string& key, const Value& stored, int min, int max, int def) {
    if (stored.IsNull()) return def;
    // Compared in 64 bits so that a value too large for int is refused instead of narrowed:
    // 4294967301 cut to 32 bits would be 5 and would pass a test for 0 to 59.
    const std::optional<int64_t> v = IsNumber(stored) ? Zeph::SimpleCast::ToObject<int64_t>(stored) : std::nullopt;
    if (v && *v >= min && *v <= max) return static_cast<int>(*v);
    Tools::LogOutOfRange("[Tools.GetPrefIntInRange]", key, std::to_string(def));
    return def;
}

// Reads a list of at most max entries. GetList reports through cut that it shortened the list, and
// the warning then names the key and the limit.
template <class T>
std::vector<T> UpTo(const std::string& mission, const std::string& key, size_t max, const std::vector<T>& def) {
    bool cut = false;
    std::vector<T> list = Prefs::GetList<T>(mission, key, max, def, cut);
    if (cut) Zeph::Log::Warning(Zeph::LogTag::PREFS, "[Tools.GetPrefArray]", "cut", key, static_cast<int>(max));
    return list;
}

}  // namespace

// Global scope.

void Tools::SetPrefGlobalBool(const std::string& key, bool value) { SetGlobal(key, value); }
void Tools::SetPrefGlobalInt(const std::string& key, int value) { SetGlobal(key, value); }
void Tools::SetPrefGlobalFloat(const std::string& key, float value) { SetGlobal(key, value); }
void Tools::SetPrefGlobalString(const std::string& key, const std::string& value) { SetGlobal(key, value); }

bool Tools::GetPrefGlobalBool(const std::string& key, bool def) { return Prefs::Get<bool>(key, true).value_or(def); }
int Tools::GetPrefGlobalInt(const std::string& key, int def) { return Prefs::Get<int>(key, true).value_or(def); }
int Tools::GetPrefGlobalIntInRange(const std::string& key, int min, int max, int def) {
    return InRange(key, Prefs::Get(key), min, max, def);
}
float Tools::GetPrefGlobalFloat(const std::string& key, float def) { return Prefs::Get<float>(key, true).value_or(def); }

std::string Tools::GetPrefGlobalString(const std::string& key, const std::string& def) {
    return Prefs::Get<std::string>(key, true).value_or(def);
}

std::optional<std::string> Tools::GetPrefGlobalString(const std::string& key) { return Prefs::Get<std::string>(key, true); }

// With no mission stored this gives OilStation, so current-mission calls on a fresh save use that
// mission's entries.
std::string Tools::GetCurrentMission() { return GetPrefGlobalString(PrefsKeys::CurrentMission, Missions::OilStation); }

void Tools::DeletePrefsGlobalKey(const std::string& key) {
    Prefs::UnSet(key);
    Prefs::Save();
}

bool Tools::ExistsPrefKey(const std::string& key) { return Prefs::HasKey(key); }

void Tools::DeleteAll() { Prefs::DeleteAll(); }

// Current-mission scope.

void Tools::SetPrefBool(const std::string& key, bool value) { SetEntry(GetCurrentMission(), key, value); }
void Tools::SetPrefInt(const std::string& key, int value) { SetEntry(GetCurrentMission(), key, value); }
void Tools::SetPrefFloat(const std::string& key, float value) { SetEntry(GetCurrentMission(), key, value); }
void Tools::SetPrefString(const std::string& key, const std::string& value) { SetEntry(GetCurrentMission(), key, value); }
void Tools::SetPrefStringArray(const std::string& key, const std::vector<std::string>& values) {
    SetEntry(GetCurrentMission(), key, values);
}
void Tools::SetPrefIntArray(const std::string& key, const std::vector<int>& values) {
    SetEntry(GetCurrentMission(), key, values);
}

bool Tools::GetPrefBool(const std::string& key, bool def) { return GetPrefBool(GetCurrentMission(), key, def); }
int Tools::GetPrefInt(const std::string& key, int def) { return GetPrefInt(GetCurrentMission(), key, def); }
// Fetches the raw Value instead of an int, so that InRange can tell a missing entry from one of
// the wrong kind.
int Tools::GetPrefIntInRange(const std::string& key, int min, int max, int def) {
    return InRange(key, Prefs::Get(GetCurrentMission(), key), min, max, def);
}
float Tools::GetPrefFloat(const std::string& key, float def) { return Prefs::Get<float>(GetCurrentMission(), key, def); }

// Returns no value both for a missing entry and for a refused one. The caller chooses its own
// fallback and passes its description in taken, which is used only for the warning text.
std::optional<float> Tools::GetPrefFloatInRange(const std::string& key, float min, float max, const std::string& taken) {
    const Value stored = Prefs::Get(GetCurrentMission(), key);
    if (stored.IsNull()) return std::nullopt;
    // Compared as the wide number it is stored as: a value beyond float range is no position.
    const std::optional<double> v = IsNumber(stored) ? Zeph::SimpleCast::ToObject<double>(stored) : std::nullopt;
    // A NaN fails both comparisons, so it is refused along with the values out of range.
    if (v && *v >= min && *v <= max) return static_cast<float>(*v);
    LogOutOfRange("[Tools.GetPrefFloatInRange]", key, taken);
    return std::nullopt;
}

void Tools::LogOutOfRange(const std::string& where, const std::string& key, const std::string& taken) {
    Zeph::Log::Warning(Zeph::LogTag::PREFS, where, "out of range", key, "default " + taken);
}

std::string Tools::GetPrefString(const std::string& key, const std::string& def) {
    return GetPrefString(GetCurrentMission(), key, def);
}

// Lets a caller tell a missing entry from a stored empty string, which the overload with a default
// cannot do when that default is empty too.
std::optional<std::string> Tools::GetPrefString(const std::string& key) {
    return GetPrefStringByMission(GetCurrentMission(), key);
}

std::vector<std::string> Tools::GetPrefStringArray(const std::string& key) {
    return GetPrefStringArray(GetCurrentMission(), key);
}

std::vector<int> Tools::GetPrefIntArray(const std::string& key, const std::vector<int>& def) {
    return Prefs::Get<std::vector<int>>(GetCurrentMission(), key, def);
}

std::vector<int> Tools::GetPrefIntArrayUpTo(const std::string& key, size_t max, const std::vector<int>& def) {
    return UpTo(GetCurrentMission(), key, max, def);
}

bool Tools::ShowingFinishMission() { return GetPrefBool(PrefsKeys::ShowingFinishMission, false); }

void Tools::DeletePrefsKey(const std::string& key) { DeletePrefsKey(GetCurrentMission(), key); }
void Tools::DeleteAllPrefs() { DeleteAllPrefs(GetCurrentMission()); }
int Tools::GetPrefsMissionCount() { return GetPrefsMissionCount(GetCurrentMission()); }

// Named-mission scope.

void Tools::SetPrefBool(const std::string& mission, const std::string& key, bool value) { SetEntry(mission, key, value); }
void Tools::SetPrefInt(const std::string& mission, const std::string& key, int value) { SetEntry(mission, key, value); }
// The number of arguments picks the scope: two strings mean key and value in the current mission,
// three put the mission first. Dropping one still compiles but writes somewhere else.
void Tools::SetPrefString(const std::string& mission, const std::string& key, const std::string& value) {
    SetEntry(mission, key, value);
}
void Tools::SetPrefIntArray(const std::string& mission, const std::string& key, const std::vector<int>& values) {
    SetEntry(mission, key, values);
}

bool Tools::GetPrefBool(const std::string& mission, const std::string& key, bool def) {
    return Prefs::Get<bool>(mission, key, def);
}
int Tools::GetPrefInt(const std::string& mission, const std::string& key, int def) {
    return Prefs::Get<int>(mission, key, def);
}
std::string Tools::GetPrefString(const std::string& mission, const std::string& key, const std::string& def) {
    return Prefs::Get<std::string>(mission, key, def);
}

// Has a name of its own because GetPrefString with two strings already means a key and its default
// in the current mission.
std::optional<std::string> Tools::GetPrefStringByMission(const std::string& mission, const std::string& key) {
    return Prefs::Get<std::optional<std::string>>(mission, key, std::nullopt);
}

std::vector<std::string> Tools::GetPrefStringArray(const std::string& mission, const std::string& key) {
    return Prefs::Get<std::vector<std::string>>(mission, key, {});
}

std::vector<std::string> Tools::GetPrefStringArrayUpTo(const std::string& mission, const std::string& key, size_t max) {
    return UpTo<std::string>(mission, key, max, {});
}

void Tools::DeletePrefsKey(const std::string& mission, const std::string& key) {
    Prefs::UnSet(mission, key);
    Prefs::Save();
}

// Removes the mission's own dictionary only; its recorded progress stays, because that lives in
// separate dictionaries.
void Tools::DeleteAllPrefs(const std::string& mission) {
    Prefs::UnSet(mission);
    Prefs::Save();
}

// Progress is kept beside the mission's own dictionary under two suffixed names. The suffixes must
// stay equal to kProgress and kProgressExtra in ToolsProgress.cpp, or recorded steps would outlive
// this call.
void Tools::DeleteAllMissionPrefs(const std::string& mission) {
    Prefs::UnSet(mission);
    Prefs::UnSet(mission + "ProgressExtra");
    Prefs::UnSet(mission + "Progress");
    Prefs::Save();
}

std::vector<std::string> Tools::GetPrefsMission(const std::string& mission) {
    std::vector<std::string> out;
    for (auto& [name, value] : Prefs::GetAsDictionary(mission)) {
        // Strings and nulls use their plain text, since JSON would put quotes around a string. A
        // string Red under bag becomes "[bag, Red]", and an integer 3 there becomes "[bag, 3]".
        const std::string text = value.IsString() || value.IsNull() ? value.Text() : Zeph::SimpleCast::Json(value);
        out.push_back("[" + name + ", " + text + "]");
    }
    return out;
}

int Tools::GetPrefsMissionCount(const std::string& mission) {
    return static_cast<int>(Prefs::GetAsDictionary(mission).size());
}
