#include "Scripts/Model/Persist.h"

#include <exception>

#include "Engine/Debug.h"
#include "Zeph/Prefs.h"
#include "Zeph/SimpleCast.h"

void Persist::LoadFromPrefs() {
    const Zeph::Value stored = Zeph::Prefs::Get(Key());
    if (const auto* members = stored.If<Zeph::Value::Dict>()) FromValue(*members);
    else if (!stored.IsNull()) Engine::Debug::LogError(Key() + ": the stored record is no object; it is left out");
}

// Offline: nothing to fetch, so the caller goes on at once with what the record holds.
void Persist::LoadFromRedis(const Ready& ready) {
    if (ready) ready();
}

void Persist::DelFromRedis(const Ready&) {}

void Persist::DelFromPrefs() {
    Zeph::Prefs::UnSet(Key());
    Zeph::Prefs::Save();
}

void Persist::Del() {
    DelFromPrefs();
    DelFromRedis(nullptr);
}

void Persist::Import(const Persist& other) { ImportFromJSON(other.ToJSON()); }

void Persist::ImportFromJSON(const std::string& json) {
    if (json.empty()) return;
    Zeph::Value value;
    try {
        value = Zeph::SimpleCast::To(json);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Key() + ": unreadable record (" + e.what() + "); nothing imported");
        return;
    }
    if (const auto* members = value.If<Zeph::Value::Dict>()) FromValue(*members);
    else if (!value.IsNull()) Engine::Debug::LogError(Key() + ": the record is no object; nothing imported");
}

void Persist::Save() {
    SaveToPrefs();
    if (loggedIn) SaveToRedis(nullptr);
}

void Persist::SaveToPrefs() {
    Zeph::Prefs::Set(Key(), ToValue());
    Zeph::Prefs::Save();
}

void Persist::SaveToRedis(const Ready&) {}

std::string Persist::ToJSON() const { return Zeph::SimpleCast::Json(ToValue()); }
