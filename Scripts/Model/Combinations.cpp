/*
 * Loads the allowed item pairs of each mission from one JSON file into static lists and tells
 * whether two ids may be combined. A single table ties a list to its name in the file and to its
 * mission, and parsing, filling and lookup go through it. The document is parsed and checked into
 * a separate map first, and the lists change only after that. Exists depends on the current
 * mission, while Equals and EqualsAny compare strings alone and need nothing loaded.
 */
#include "Scripts/Model/Combinations.h"

#include <algorithm>
#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "Engine/AssetError.h"
#include "Engine/Debug.h"
#include "Engine/DocumentCache.h"
#include "Engine/JsonFile.h"
#include "Engine/StartupHooks.h"
#include "Engine/World.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Utils/Tools.h"

// The lists are refilled in place, so a reference handed out by GetCurrentCombinations stays valid
// across a reload; iterators into a list do not survive a refill.
std::vector<std::string> Combinations::mansionCombinations;
std::vector<std::string> Combinations::nationalParkCombinations;
std::vector<std::string> Combinations::skyTowerCombinations;
std::vector<std::string> Combinations::cementeryCombinations;
std::vector<std::string> Combinations::oilStationCombinations;
std::vector<std::string> Combinations::mineCombinations;
std::vector<std::string> Combinations::swampCombinations;
std::vector<std::string> Combinations::dinerCombinations;
std::vector<std::string> Combinations::amusementParkCombinations;
std::vector<std::string> Combinations::rocketryCombinations;
std::vector<std::string> Combinations::airportCombinations;
std::vector<std::string> Combinations::bankCombinations;
std::vector<std::string> Combinations::cruiseCombinations;

namespace {

// One row of the table. The pointers are not owned: the list is one of the static vectors above.
struct MissionList {
    const char* field;  // the list's name in the data file
    // Compared as text with the result of Tools::GetCurrentMission.
    const char* mission;
    std::vector<std::string>* list;
};

// Declaration order; the one place that ties a mission to its list.
const std::array<MissionList, 13>& Lists() {
    // Only addresses of the vectors are taken here. The size must change together with the rows:
    // with fewer than 13 rows the rest would hold null pointers, and comparing a std::string with
    // a null field is undefined.
    static const std::array<MissionList, 13> lists{{
        {"mansionCombinations", Missions::Mansion, &Combinations::mansionCombinations},
        {"nationalParkCombinations", Missions::NationalPark, &Combinations::nationalParkCombinations},
        {"skyTowerCombinations", Missions::SkyTower, &Combinations::skyTowerCombinations},
        {"cementeryCombinations", Missions::Cemetery, &Combinations::cementeryCombinations},
        {"oilStationCombinations", Missions::OilStation, &Combinations::oilStationCombinations},
        {"mineCombinations", Missions::Mine, &Combinations::mineCombinations},
        {"swampCombinations", Missions::Swamp, &Combinations::swampCombinations},
        {"dinerCombinations", Missions::Diner, &Combinations::dinerCombinations},
        {"amusementParkCombinations", Missions::AmusementPark, &Combinations::amusementParkCombinations},
        {"rocketryCombinations", Missions::Rocketry, &Combinations::rocketryCombinations},
        {"airportCombinations", Missions::Airport, &Combinations::airportCombinations},
        {"bankCombinations", Missions::Bank, &Combinations::bankCombinations},
        {"cruiseCombinations", Missions::Cruise, &Combinations::cruiseCombinations},
    }};
    return lists;
}

// Gives a pointer into the static table, or null for a name that has no row; the comparison is
// exact, including case.
const MissionList* ListNamed(const std::string& field) {
    for (auto& l : Lists())
        if (field == l.field) return &l;
    return nullptr;
}

// An entry is two non-empty ids joined by one underscore.
bool IsPair(const std::string& entry) {
    const auto cut = entry.find('_');
    // "a_b" passes: cut is 1, 2 is below the size 3, and there is no further underscore. "_b"
    // fails on cut > 0, "a_" because 2 is not below 2, and "a_b_c" on the second underscore at 3.
    // An id can therefore hold no underscore itself.
    return cut != std::string::npos && cut > 0 && cut + 1 < entry.size() && entry.find('_', cut + 1) == std::string::npos;
}

// Reads and checks the whole file first, so that a fault leaves nothing half loaded.
std::map<std::string, std::vector<std::string>> ReadLists(const nlohmann::json& doc, const std::string& file) {
    if (!doc.is_object()) throw Engine::AssetError(file, "", "expected a JSON object");
    // Runs before the test for "lists", so a misspelt key is reported under its own name and not
    // as a missing object.
    for (auto& [key, _] : doc.items())
        if (key != "lists") throw Engine::AssetError(file, Engine::JsonFile::PointerStep(key), "unknown key");
    if (!doc.contains("lists") || !doc["lists"].is_object())
        throw Engine::AssetError(file, "/lists", "expected an object of lists by name");
    std::map<std::string, std::vector<std::string>> out;
    for (auto& [field, entries] : doc["lists"].items()) {
        const std::string place = "/lists" + Engine::JsonFile::PointerStep(field);
        if (!ListNamed(field)) throw Engine::AssetError(file, place, "unknown list \"" + field + "\"");
        if (!entries.is_array()) throw Engine::AssetError(file, place, "expected a list of pairs");
        // Creates the map entry even when the array is empty, so an empty list counts as present
        // in the check for missing lists below.
        auto& list = out[field];
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& entry = entries[i];
            // The type is tested first because get<std::string> on another type throws a json
            // exception, which the handler for AssetError in LoadCombinations would not catch.
            if (!entry.is_string() || !IsPair(entry.get<std::string>()))
                throw Engine::AssetError(file, place + "/" + std::to_string(i), "expected a pair \"A_B\" of two ids");
            list.push_back(entry.get<std::string>());
        }
    }
    // A list must be there even if it has no pairs. LoadCombinations relies on this when it calls
    // at() for every row, which would throw std::out_of_range on a gap.
    for (auto& l : Lists())
        if (!out.count(l.field)) throw Engine::AssetError(file, "/lists", std::string("missing list \"") + l.field + "\"");
    return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

}  // namespace

void Combinations::LoadCombinations() {
    auto clear = [] {
        for (auto& l : Lists()) l.list->clear();
    };
    const std::string file = Engine::World::Current().AssetPath(kResourcePath) + ".json";
    // The lists of a document read before, unchanged since, are those read then.
    using Read = std::map<std::string, std::vector<std::string>>;
    // Static, so the parsed lists outlive the call and a later scene can reuse them. They are
    // shared as const; the public vectors receive copies.
    static Engine::DocumentCache<Read> lists;
    std::shared_ptr<const Read> read;
    try {
        read = lists.Get(file, [](const nlohmann::json& doc, const std::string& path) {
            return std::make_shared<const Read>(ReadLists(doc, path));
        });
        if (!read) {
            // As for every other asset: missing is a counted miss, malformed an error.
            Engine::Debug::LogMiss("combinations", kResourcePath);
            clear();
            return;
        }
    } catch (const Engine::AssetError& e) {
        Engine::Debug::LogError(e.what());
        clear();
        return;
    }
    // Each scene loads them: a list that already holds the file's pairs is not copied again.
    for (auto& l : Lists())
        if (const auto& pairs = read->at(l.field); *l.list != pairs) *l.list = pairs;
}

namespace {
// The lists exist from the first scene of a run on, before any room starts.
void LoadCombinationsAtStartup() { Combinations::LoadCombinations(); }
}  // namespace
ENGINE_STARTUP_HOOK(LoadCombinationsAtStartup);

const std::vector<std::string>& Combinations::GetCurrentCombinations() {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<std::string> none;
    const std::string mission = Tools::GetCurrentMission();
    for (auto& l : Lists())
        if (mission == l.mission) return *l.list;
    return none;
}

bool Combinations::Exists(const std::string& val) {
    const auto cut = val.find('_');
    if (cut == std::string::npos) {
        Engine::Debug::LogError("Combinations.Exists: \"" + val + "\" is no pair of two ids joined by \"_\"");
        return false;
    }
    // Only the first two parts count. For "a_b_c" cut is 1 and end is 3, so b is the one character
    // from index 2, and "c" is ignored. Without a second underscore b runs to the end of the key.
    const auto end = val.find('_', cut + 1);
    const std::string a = val.substr(0, cut);
    const std::string b = val.substr(cut + 1, end == std::string::npos ? std::string::npos : end - cut - 1);
    const auto& list = GetCurrentCombinations();
    // The file may hold the pair in one order only, so both are tried. An empty part builds a
    // string such as "_b" or "b_", which ReadLists does not let into a list, so the answer is
    // false.
    return Contains(list, a + "_" + b) || Contains(list, b + "_" + a);
}

bool Combinations::Equals(const std::string& comb, const std::string& keyOne, const std::string& keyTwo) {
    // The whole string is compared, unlike in Exists: "a_b_c" does not equal the pair a and b.
    // Whether the mission allows the pair is not asked.
    return comb == keyOne + "_" + keyTwo || comb == keyTwo + "_" + keyOne;
}

bool Combinations::EqualsAny(const std::string& comb, const std::string& key, std::initializer_list<const char*> others) {
    // An empty list gives false. Equals takes a std::string, so a null pointer among the others is
    // not allowed.
    for (const char* other : others)
        if (Equals(comb, key, other)) return true;
    return false;
}
