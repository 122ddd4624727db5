#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// The item-on-object pairs each mission allows, as "A_B" in either order. The lists are game data
// (Assets/Data/Combinations.json), filled once per run by a start-up hook and then only read;
// what a pair does is the code of the room or recipe that recognises it.
class Combinations {
public:
    // Resource path of the data file: Assets/<path>.json.
    static constexpr const char* kResourcePath = "Data/Combinations";

    // In declaration order.
    static std::vector<std::string> mansionCombinations;
    static std::vector<std::string> nationalParkCombinations;
    static std::vector<std::string> skyTowerCombinations;
    static std::vector<std::string> cementeryCombinations;
    static std::vector<std::string> oilStationCombinations;
    static std::vector<std::string> mineCombinations;
    static std::vector<std::string> swampCombinations;
    static std::vector<std::string> dinerCombinations;
    static std::vector<std::string> amusementParkCombinations;
    static std::vector<std::string> rocketryCombinations;
    static std::vector<std::string> airportCombinations;
    static std::vector<std::string> bankCombinations;
    static std::vector<std::string> cruiseCombinations;

    // Empties the 13 lists and fills them from the data file; a missing file is a counted miss, a
    // malformed one a logged error naming the fault, and either leaves every list empty.
    static void LoadCombinations();
    // The current mission's list; an unknown mission gets an empty one, so every test fails.
    static const std::vector<std::string>& GetCurrentCombinations();
    // Whether the key's first two underscore-separated parts are an allowed pair of the current
    // mission, in either order. A key without an underscore is a logged error and false.
    static bool Exists(const std::string& val);
    // Whether comb is keyOne_keyTwo or keyTwo_keyOne.
    static bool Equals(const std::string& comb, const std::string& keyOne, const std::string& keyTwo);
    // Whether comb pairs `key` with any of `others`, in either order.
    static bool EqualsAny(const std::string& comb, const std::string& key, std::initializer_list<const char*> others);
};
