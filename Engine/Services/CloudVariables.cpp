/*
 * Holds the written values in a sparse map of slots beside the fixed list of declarations, which
 * supplies the type check and the default for whatever has no slot. Setters go through Write,
 * which checks first and then stamps the value. Merging and reading JSON skip Write and keep the
 * stamp they are handed, so a value carries the time of its original write from copy to file and
 * back.
 */
#include "Engine/Services/CloudVariables.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "Engine/Debug.h"

namespace Engine {

namespace {

const char* TypeName(CloudVariables::Type type) { return type == CloudVariables::Type::Integer ? "integer" : "text"; }

}  // namespace

std::vector<CloudVariables::Declaration> CloudVariables::GameDeclarations() {
    return {{"coins", Type::Integer, 10}, {"prefs", Type::Text, ""}};
}

CloudVariables::CloudVariables(std::vector<Declaration> declarations) : declarations_(std::move(declarations)) {}

const CloudVariables::Declaration* CloudVariables::Declared(const std::string& name) const {
    // The answer points into declarations_, so it must not outlive this object.
    auto it = std::find_if(declarations_.begin(), declarations_.end(), [&](auto& d) { return d.name == name; });
    return it == declarations_.end() ? nullptr : &*it;
}

const CloudVariables::Declaration* CloudVariables::Find(const std::string& name, Type type) const {
    const Declaration* d = Declared(name);
    if (!d) {
        Debug::LogError("unknown cloud variable \"" + name + "\"");
        return nullptr;
    }
    if (d->type != type) {
        Debug::LogError("cloud variable \"" + name + "\" is " + TypeName(d->type) + ", not " + TypeName(type));
        return nullptr;
    }
    return d;
}

int64_t CloudVariables::GetInt(const std::string& name) const {
    const Declaration* d = Find(name, Type::Integer);
    if (!d) return 0;
    auto it = slots_.find(name);
    // A slot wins over the default whatever it holds: coins reads 10 until the first write, and
    // after SetInt("coins", 0) it reads 0.
    return (it != slots_.end() ? it->second.value : d->defaultValue).get<int64_t>();
}

std::string CloudVariables::GetString(const std::string& name) const {
    const Declaration* d = Find(name, Type::Text);
    if (!d) return "";
    auto it = slots_.find(name);
    return (it != slots_.end() ? it->second.value : d->defaultValue).get<std::string>();
}

bool CloudVariables::Write(const std::string& name, Type type, nlohmann::json value) {
    if (!Find(name, type)) return false;
    // A refused write never gets here and uses up no stamp. Writing the same value again does
    // renew the stamp, so it counts as the later write in a merge.
    slots_[name] = {std::move(value), NextStamp()};
    return true;
}

bool CloudVariables::SetInt(const std::string& name, int64_t value) { return Write(name, Type::Integer, value); }

bool CloudVariables::SetString(const std::string& name, const std::string& value) {
    return Write(name, Type::Text, value);
}

std::vector<std::string> CloudVariables::TakeNewer(const CloudVariables& other) {
    std::vector<std::string> changed;
    for (auto& [name, theirs] : other.slots_) {
        auto it = slots_.find(name);
        // On equal stamps this copy keeps its own value, so taking the same copy twice reports
        // nothing the second time.
        if (it != slots_.end() && theirs.written <= it->second.written) continue;
        const Declaration* d = Declared(name);
        if (!d) continue;  // the other copy declares more than this one
        // This may refer into the slot assigned below, so the comparison has to come first.
        const nlohmann::json& before = it != slots_.end() ? it->second.value : d->defaultValue;
        // A later write of an equal value is taken but not reported: 25 at stamp 100 against 25 at
        // stamp 200 moves the slot to 200 and adds no name.
        if (before != theirs.value) changed.push_back(name);
        slots_[name] = theirs;
    }
    return changed;
}

nlohmann::json CloudVariables::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [name, slot] : slots_)
        if (slot.written) out[name] = {{"value", slot.value}, {"written", slot.written}};
    return out;
}

bool CloudVariables::Fits(const nlohmann::json& value, Type type) {
    return type == Type::Integer ? value.is_number_integer() : value.is_string();
}

// Entries replace slots of the same name without comparing stamps; choosing the later write is
// left to TakeNewer.
void CloudVariables::ReadJson(const nlohmann::json& j, const std::string& where) {
    if (!j.is_object()) {
        Debug::LogError(where + ": the cloud variables must be an object");
        return;
    }
    for (auto& [name, entry] : j.items()) {
        const Declaration* d = Declared(name);
        // The order matters: the const lookup of "written" is valid only once the entry is known
        // to be an object with that key.
        const bool shaped = entry.is_object() && entry.contains("value") && entry.contains("written") &&
                            entry["written"].is_number_unsigned() && entry["written"].get<uint64_t>() > 0;
        if (!d || !shaped || !Fits(entry["value"], d->type)) {
            Debug::LogError(where + ": /" + name + ": not a declared cloud variable with a value of its type");
            continue;
        }
        slots_[name] = {entry["value"], entry["written"].get<uint64_t>()};
    }
}

uint64_t CloudVariables::NextStamp() {
    static std::atomic<uint64_t> last{0};
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    uint64_t previous = last.load();
    uint64_t next = 0;
    do {
        // The clock may stand still or be set back, so the stamp is at least one above the last.
        // With last at 500, a clock of 500 gives 501, and a clock of 300 after that gives 502. A
        // failed exchange reloads previous, and the stamp is worked out again.
        next = std::max<uint64_t>(static_cast<uint64_t>(now), previous + 1);
    } while (!last.compare_exchange_weak(previous, next));
    return next;
}

}  // namespace Engine
