/*
 * Builds the numbered report of a mission by testing its saved state against rules from a data
 * file. GetText stores the mission in the shared `selectedMission`, GetValues reads it from there
 * and turns the keys from GetKeys into texts, and GetKeys keeps the lines for which at least one
 * test holds. ReadRules checks the file strictly and throws AssetError with the place of the first
 * problem, so the evaluation code can rely on well-formed rules.
 */
#include "Scripts/Utils/ReportUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/AssetError.h"
#include "Engine/JsonFile.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Utils/DataFile.h"
#include "Scripts/Utils/Tools.h"

namespace {

using Json = nlohmann::json;
using Engine::AssetError;

// One test of a line: "[not] holds X", "[not] flag F [default true|false]" or
// "[not] int F N [default D]" (the int equals N).
struct Test {
    // The kind decides which fields count: Holds uses `arg` alone, Flag adds `flagDefault`, Int
    // adds `value` and `intDefault`. Without a written default an absent entry reads as false or
    // 0.
    enum class Kind { Holds, Flag, Int } kind = Kind::Holds;
    bool negated = false;
    std::string arg;
    bool flagDefault = false;
    int value = 0;
    int intDefault = 0;
};

// `any` has at least one test, since ReadRules rejects an empty list; an empty one could never
// show its line.
struct Line {
    std::string key;
    std::vector<Test> any;
};

using Rules = std::map<std::string, std::vector<Line>>;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// True only when the whole text is a number that fits an int: "12" passes, while "12a", "+5" and
// "" fail. `out` may already be changed when it returns false, as "12a" stores 12.
bool ReadInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Strips an optional "not" from the front and an optional default from the end, then matches what
// is left by its word count. "not int Doors 3 default 1" leaves "int Doors 3" and gives a negated
// Int test with `arg` "Doors", `value` 3 and `intDefault` 1.
Test ReadTest(const Json& node, const std::string& file, const std::string& place) {
    // Only builds the error; the callers throw it.
    const auto fail = [&](const std::string& why) {
        return AssetError(file, place, why + " (expected [not] holds X, flag F [default B] or int F N [default D])");
    };
    if (!node.is_string()) throw fail("expected a test");
    std::vector<std::string> w = Words(node.get<std::string>());
    Test test;
    if (!w.empty() && w.front() == "not") {
        test.negated = true;
        w.erase(w.begin());
    }
    // A trailing "default V" gives the value an absent entry reads as.
    std::string def;
    if (w.size() >= 2 && w[w.size() - 2] == "default") {
        def = w.back();
        w.resize(w.size() - 2);
    }
    // The messages quote the full text, because `w` has lost its prefix and default by now.
    const std::string what = node.get<std::string>();
    // A briefcase test takes no default, so "holds X default true" falls through to the
    // unknown-test error.
    if (w.size() == 2 && w[0] == "holds" && def.empty()) {
        test.kind = Test::Kind::Holds;
    } else if (w.size() == 2 && w[0] == "flag") {
        test.kind = Test::Kind::Flag;
        if (!def.empty() && def != "true" && def != "false") throw fail("test \"" + what + "\": a flag's default is true or false");
        test.flagDefault = def == "true";
    } else if (w.size() == 3 && w[0] == "int") {
        test.kind = Test::Kind::Int;
        if (!ReadInt(w[2], test.value) || (!def.empty() && !ReadInt(def, test.intDefault)))
            throw fail("test \"" + what + "\": expected whole numbers");
    } else {
        throw fail("unknown test \"" + what + "\"");
    }
    // Each accepted form has at least two words, so the name is there.
    test.arg = w[1];
    return test;
}

// File and catalogue must match both ways: each mission needs an entry, if only an empty list, and
// no other name may appear.
Rules ReadRules(const std::string& file) {
    const Json doc = Engine::JsonFile::Read(file);
    // The order matters: on a const JSON object operator[] requires an existing key, so `contains`
    // has to come first.
    if (!doc.is_object() || !doc.contains("rules") || !doc["rules"].is_object() || doc.size() != 1)
        throw AssetError(file, "", "expected {\"rules\": {mission: [lines]}}");
    Rules rules;
    for (const auto& mission : Tools::GetAllMissions()) {
        const std::string at = "/rules" + Engine::JsonFile::PointerStep(mission);
        if (!doc["rules"].contains(mission)) throw AssetError(file, "/rules", "missing mission \"" + mission + "\"");
        const Json& lines = doc["rules"][mission];
        if (!lines.is_array()) throw AssetError(file, at, "expected a list of lines");
        std::string lower = mission;
        // The unsigned char parameter keeps negative char values away from std::tolower, which is
        // undefined for them.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // Creates the entry even when the mission has no lines; otherwise the check for unknown
        // names below would reject it.
        auto& out = rules[mission];
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string place = at + "/" + std::to_string(i);
            const Json& line = lines[i];
            if (!line.is_object() || !line.contains("thing") || !line["thing"].is_string() || !line.contains("any") ||
                !line["any"].is_array() || line["any"].empty() || line.size() != 2)
                throw AssetError(file, place, "expected {\"thing\": text, \"any\": [tests]}");
            // Mission "OilStation" with thing "door" gives "balance_oilstation_door".
            Line parsed{"balance_" + lower + "_" + line["thing"].get<std::string>(), {}};
            for (size_t t = 0; t < line["any"].size(); ++t)
                parsed.any.push_back(ReadTest(line["any"][t], file, place + "/any/" + std::to_string(t)));
            out.push_back(std::move(parsed));
        }
    }
    // Catches names the catalogue lacks, such as a misspelt mission, which the loop above would
    // not visit.
    for (const auto& [name, _] : doc["rules"].items())
        if (!rules.count(name)) throw AssetError(file, "/rules" + Engine::JsonFile::PointerStep(name), "unknown mission");
    return rules;
}

const Rules& AllRules() { return ReadDataOnce<Rules>("report rules", ReportUtils::kReportPath, ReadRules); }

bool Holds(const std::string& mission, const Test& test) {
    bool holds = false;
    switch (test.kind) {
        case Test::Kind::Holds: holds = ItemsManager::ContainsItem(mission, test.arg); break;
        case Test::Kind::Flag: holds = Tools::GetPrefBool(mission, test.arg, test.flagDefault); break;
        case Test::Kind::Int: holds = Tools::GetPrefInt(mission, test.arg, test.intDefault) == test.value; break;
    }
    // The inequality flips the result for a negated test: "not flag F" with F absent reads false
    // and so holds.
    return holds != test.negated;
}

}  // namespace

// Depends only on its argument, not on `selectedMission`. An unknown mission gives an empty list,
// and a line appears once however many of its tests hold.
std::vector<std::string> ReportUtils::GetKeys(const std::string& mission) {
    std::vector<std::string> keys;
    const auto& rules = AllRules();
    auto found = rules.find(mission);
    if (found == rules.end()) return keys;
    for (const Line& line : found->second)
        if (std::any_of(line.any.begin(), line.any.end(), [&](const Test& t) { return Holds(mission, t); }))
            keys.push_back(line.key);
    return keys;
}

std::vector<std::string> ReportUtils::GetValues() {
    std::vector<std::string> values;
    for (const auto& key : GetKeys(selectedMission)) values.push_back(Tools::GetNaturalString(key));
    return values;
}

// `selectedMission` must be set before GetValues runs, and it stays set afterwards. Numbers count
// the shown lines, not the rules: if only the first and fourth rules hold, they are numbered 1 and
// 2.
std::string ReportUtils::GetText(const std::string& pMission) {
    selectedMission = pMission;
    std::string text;
    int i = 0;
    for (const auto& line : GetValues()) text += std::to_string(++i) + "- " + line + "\n";
    return text;
}
