/*
 * Turns the JSON table of display names into lookup maps and finds the text that stands for an
 * object. Parse checks the whole text and builds a table or throws; Current loads the file of the
 * present data folder, keeps the result and hands out that shared table, which nothing here
 * changes afterwards. The lookups answer an empty string when they find nothing, so an entry with
 * an empty text reads like a missing one. Scoped and Cover search by path, Plain by bare name.
 */
#include "App/DisplayNames.h"

#include <cctype>
#include <fstream>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Application.h"
#include "Engine/AssetError.h"
#include "Engine/Debug.h"
#include "Engine/JsonFile.h"

namespace App {

namespace {

using Json = nlohmann::json;

// A missing key gives a shared empty object even where a list is wanted: its size is 0, so loops
// over it do nothing. Otherwise the reference points into `data`, which must outlive it.
const Json& Member(const Json& data, const char* key, const std::string& file, bool list) {
    static const Json none = Json::object();
    if (!data.contains(key)) return none;
    const Json& value = data[key];
    if (list ? !value.is_array() : !value.is_object())
        throw Engine::AssetError(file, std::string("/") + key, list ? "must be a list" : "must be an object");
    return value;
}

std::map<std::string, std::string> Texts(const Json& data, const char* key, const std::string& file) {
    std::map<std::string, std::string> out;
    for (const auto& [name, value] : Member(data, key, file, false).items()) {
        if (!value.is_string())
            throw Engine::AssetError(file, std::string("/") + key + "/" + Engine::JsonFile::PointerStep(name),
                                     "must be a text");
        out[name] = value.get<std::string>();
    }
    return out;
}

// The table's text for the longest end of `path` ("Pager/Panel" of "Pager/Panel"), down to the
// object's own name when `ownName`; empty when none.
std::string ByPathEnd(const std::map<std::string, std::string>& table, const std::string& path, bool ownName) {
    const size_t slash = path.rfind('/');
    // For "A/B/C" `last` is 3 and `from` takes 0, 1 and 3: "A/B/C", "B/C" and, only with
    // `ownName`, "C". A path without a slash is tried only with `ownName`.
    const size_t last = slash == std::string::npos ? 0 : slash;
    for (size_t from = 0; from != std::string::npos && (from < last || (ownName && from <= last));
         from = path.find('/', from + 1)) {
        const auto it = table.find(from == 0 ? path : path.substr(from + 1));
        if (it != table.end()) return it->second;
    }
    return {};
}

}  // namespace

DisplayNames DisplayNames::Parse(const std::string& text, const std::string& file) {
    const Json data = Engine::JsonFile::Parse(text, file);
    // Without this check a list at the root would pass as an empty table, since contains() is
    // false for anything but an object.
    if (!data.is_object()) throw Engine::AssetError(file, "", "must be an object");
    DisplayNames names;
    names.names_ = Texts(data, "names", file);
    names.copies_ = Texts(data, "copies", file);
    names.covers_ = Texts(data, "covers", file);
    const Json& windows = Member(data, "windows", file, true);
    for (size_t i = 0; i < windows.size(); ++i) {
        if (!windows[i].is_string()) throw Engine::AssetError(file, "/windows/" + std::to_string(i), "must be a text");
        names.windows_.insert(windows[i].get<std::string>());
    }
    return names;
}

const DisplayNames& DisplayNames::Current() {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<const DisplayNames>> byFolder;
    const std::string folder = Engine::Application::dataPath();
    std::lock_guard<std::mutex> hold(lock);
    // The lock is held through the read, so threads asking together load a folder once. Entries
    // are never removed or replaced, which keeps the returned reference valid after unlocking.
    auto& names = byFolder[folder];
    if (!names) {
        auto table = std::make_shared<DisplayNames>();
        std::ifstream in(folder + "/" + kFile, std::ios::binary);
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            try {
                *table = Parse(text.str(), kFile);
            } catch (const Engine::AssetError& e) {
                Engine::Debug::LogError(e.what());
            }
        }
        // Kept even when the file is missing or malformed: the table is then still empty, and
        // later calls neither read nor log again.
        names = table;
    }
    return *names;
}

std::string DisplayNames::Named(const std::string& key) const {
    const auto it = names_.find(key);
    return it == names_.end() ? std::string() : it->second;
}

std::string DisplayNames::Scoped(const std::string& scene, const std::string& mission, const std::string& path) const {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The scene's entry wins over the mission's, and both over an end of the path.
    if (std::string text = Named(scene + "/" + name); !text.empty()) return text;
    if (!mission.empty())
        if (std::string text = Named(mission + "/" + name); !text.empty()) return text;
    return ByPathEnd(names_, path, false);
}

std::string DisplayNames::Plain(const std::string& name) const {
    if (std::string text = Named(name); !text.empty()) return text;
    // "SecurityBox12" by "SecurityBox#": the number takes the "#".
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    // No trailing digits, or nothing but digits, means there is no numbered form.
    if (digits == name.size() || digits == 0) return {};
    std::string text = Named(name.substr(0, digits) + "#");
    if (const size_t hash = text.find('#'); hash != std::string::npos) text.replace(hash, 1, name.substr(digits));
    return text;
}

std::string DisplayNames::Cover(const std::string& path) const { return ByPathEnd(covers_, path, true); }

std::string DisplayNames::CopyOf(const std::string& name) const {
    const auto it = copies_.find(name);
    return it == copies_.end() ? std::string() : it->second;
}

}  // namespace App
