/*
 * Records mission steps as keys with weights and derives percentages, hints and the Mansion clock
 * from them. A mission has two dictionaries, its name plus Progress for main steps and plus
 * ProgressExtra for extras. Adding and removing work on the current mission, while sums,
 * percentages and hint lists take a mission name. AddProgressPref is the main path: it raises the
 * hint flags for a new step, moves the clock, then stores the weight. Totals and hints come from
 * one table.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "Engine/Debug.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysAirport.h"
#include "Scripts/Constants/Prefs/PrefsKeysAmusementPark.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Prefs/PrefsKeysCemetery.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Prefs/PrefsKeysDiner.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeysOileStation.h"
#include "Scripts/Constants/Prefs/PrefsKeysRocketry.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeysSwamp.h"
#include "Scripts/Help/Help.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Prefs.h"
#include "Zeph/PrefsTransaction.h"

using Zeph::Prefs;

namespace {

const std::string kProgress = "Progress";
const std::string kProgressExtra = "ProgressExtra";
const std::string kReturnedItem = "returned_item_";
const std::string kItemForced = "item_forced_";

// The two totals are the divisors that turn summed weights into percentages. help is borrowed: it
// points at a Help object that this table does not own.
struct MissionData {
    float total;
    float extrasTotal;
    const Help* help;
};

// Mission names match exactly; any other name has totals of 1 (never 0) and no hints.
const MissionData* Find(const std::string& mission) {
    // Built on the first call and not changed afterwards, so the pointers handed out stay valid. A
    // new mission needs a row here, or its percentage is worked out against a total of 1.
    static const std::map<std::string, MissionData> missions = {
        {Missions::OilStation, {PrefsKeysOileStation::TotalPrefs, PrefsKeysOileStation::TotalPrefsExtras, &Help::OilStationHelp}},
        {Missions::Swamp, {PrefsKeysSwamp::TotalPrefs, PrefsKeysSwamp::TotalPrefsExtras, &Help::SwampHelp}},
        {Missions::Diner, {PrefsKeysDiner::TotalPrefs, PrefsKeysDiner::TotalPrefsExtras, &Help::DinerHelp}},
        {Missions::Cemetery, {PrefsKeysCemetery::TotalPrefs, PrefsKeysCemetery::TotalPrefsExtras, &Help::CementeryHelp}},
        {Missions::Airport, {PrefsKeysAirport::TotalPrefs, PrefsKeysAirport::TotalPrefsExtras, &Help::AirportHelp}},
        {Missions::Mine, {PrefsKeysMine::TotalPrefs, PrefsKeysMine::TotalPrefsExtras, &Help::MineHelp}},
        {Missions::NationalPark,
         {PrefsKeysNationalPark::TotalPrefs, PrefsKeysNationalPark::TotalPrefsExtras, &Help::NationalParkHelp}},
        {Missions::Mansion, {PrefsKeysMansion::TotalPrefs, PrefsKeysMansion::TotalPrefsExtras, &Help::MansionHelp}},
        {Missions::SkyTower, {PrefsKeysSkyTower::TotalPrefs, PrefsKeysSkyTower::TotalPrefsExtras, &Help::SkyTowerHelp}},
        {Missions::AmusementPark,
         {PrefsKeysAmusementPark::TotalPrefs, PrefsKeysAmusementPark::TotalPrefsExtras, &Help::AmusementParkHelp}},
        {Missions::Rocketry, {PrefsKeysRocketry::TotalPrefs, PrefsKeysRocketry::TotalPrefsExtras, &Help::RocketryHelp}},
        {Missions::Bank, {PrefsKeysBank::TotalPrefs, PrefsKeysBank::TotalPrefsExtras, &Help::BankHelp}},
        {Missions::Cruise, {PrefsKeysCruise::TotalPrefs, PrefsKeysCruise::TotalPrefsExtras, &Help::CruiseHelp}},
    };
    auto it = missions.find(mission);
    return it == missions.end() ? nullptr : &it->second;
}

// Moves on with each write or removal made through SetWeight and RemoveEntry, even when the stored
// weight stays the same. Compare it for being different, not greater, since an unsigned count
// wraps to 0.
unsigned progressRevision = 0;

// Storing a key again replaces its weight instead of adding to it, so a repeated step is not
// counted twice by Sum.
void SetWeight(const std::string& dictionary, const std::string& key, float weight) {
    Prefs::Set(dictionary, key, weight);
    Prefs::Save();
    ++progressRevision;
}

void RemoveEntry(const std::string& dictionary, const std::string& key) {
    Prefs::UnSet(dictionary, key);
    Prefs::Save();
    ++progressRevision;
}

std::vector<std::string> Names(const std::string& dictionary) {
    std::vector<std::string> out;
    for (auto& [name, value] : Prefs::GetAsDictionary(dictionary)) out.push_back(name);
    return out;
}

// Whole weights come back as integers after a restart: each one is converted to a float.
float Sum(const std::string& dictionary) {
    float sum = 0.0f;
    // An entry that cannot be converted to a number adds 0 and leaves the rest of the sum intact.
    for (auto& [name, value] : Prefs::GetAsDictionary(dictionary))
        sum += Zeph::SimpleCast::ToObject<float>(value).value_or(0.0f);
    return sum;
}

// What the player is shown: at most 100, for saves that hold more entries than the total.
int Percentage(float count, float total) { return std::min(Tools::UncappedPercentage(count, total), 100); }

}  // namespace

// Recording and removing.

void Tools::AddProgressPref(const std::string& key, float weight) {
    Zeph::PrefsTransaction together;  // the step with the hint it makes due and the clock it moves
    const std::string mission = GetCurrentMission();
    // Must be read before SetWeight stores the key; afterwards each step would look recorded and
    // no hint would be raised.
    const bool recorded = ContainsProgressPref(key);
    const auto& hints = GetHelpValues(mission);
    // Only the first recording of a step on the mission's hint list raises the flags and puts
    // HintDepth back to 1. Recording it again leaves the depth the player has reached.
    if (!recorded && std::find(hints.begin(), hints.end(), key) != hints.end()) {
        GameController* controller = GameController::Instance();
        controller->moreAds = false;
        controller->newHint = true;
        SetPrefInt(PrefsKeys::HintDepth, 1);
    }
    // The clock follows the progress as it stood before this step.
    if (mission == Missions::Mansion && !GetPrefBool(PrefsKeysMansion::AvoidUpdateClock, false)) UpdateClock();
    SetWeight(mission + kProgress, key, weight);
}

unsigned Tools::ProgressRevision() { return progressRevision; }

// Extras take the short way: no hint flags and no clock, just the weight and the revision.
void Tools::AddProgressExtraPref(const std::string& key, float weight) {
    SetWeight(GetCurrentMission() + kProgressExtra, key, weight);
}

void Tools::AddReturnProgressPref(const std::string& name) { AddProgressExtraPref(kReturnedItem + name, 0.5f); }

// The item_forced_ flag decides, not the progress entry. RemoveReturnProgressPref leaves the flag
// in place, so after a removal this call does not give the 0.5 back.
void Tools::AddOnceReturnProgressPref(const std::string& name) {
    if (GetPrefBool(kItemForced + name, false)) return;
    // Keeps flag and weight together: a flag saved without its weight would block the credit on
    // later calls.
    Zeph::PrefsTransaction together;
    SetPrefBool(kItemForced + name, true);
    AddReturnProgressPref(name);
}

void Tools::RemoveReturnProgressPref(const std::string& name) { RemoveProgressPref(kReturnedItem + name); }

// Works on the extras dictionary, which is why RemoveReturnProgressPref can use it. Main steps are
// removed by RemoveMissionProgressPref.
void Tools::RemoveProgressPref(const std::string& key) { RemoveEntry(GetCurrentMission() + kProgressExtra, key); }

void Tools::RemoveMissionProgressPref(const std::string& key) { RemoveEntry(GetCurrentMission() + kProgress, key); }

// Reading.

bool Tools::ContainsProgressPref(const std::string& key) {
    // Tests for presence, not weight: a step stored with 0 counts as recorded, while
    // GetProgressPref gives 0 both for that step and for a missing one.
    return Prefs::Get<std::optional<float>>(GetCurrentMission() + kProgress, key, std::nullopt).has_value();
}

float Tools::GetProgressPref(const std::string& key) {
    return Prefs::Get<float>(GetCurrentMission() + kProgress, key, 0.0f);
}

float Tools::GetProgressExtraPref(const std::string& key) {
    return Prefs::Get<float>(GetCurrentMission() + kProgressExtra, key, 0.0f);
}

std::vector<std::string> Tools::GetProgressList(const std::string& mission) { return Names(mission + kProgress); }
std::vector<std::string> Tools::GetProgressExtraList(const std::string& mission) {
    return Names(mission + kProgressExtra);
}
float Tools::GetProgressCount(const std::string& mission) { return Sum(mission + kProgress); }
float Tools::GetProgressExtraCount(const std::string& mission) { return Sum(mission + kProgressExtra); }

float Tools::GetTotalMissionPrefs(const std::string& mission) {
    const MissionData* m = Find(mission);
    return m ? m->total : 1.0f;
}

float Tools::GetTotalMissionExrasPrefs(const std::string& mission) {
    const MissionData* m = Find(mission);
    return m ? m->extrasTotal : 1.0f;
}

// Weights that sum to 13 against a total of 40 make 32.5, shown as 32. A sum of 44 would make 110
// and is shown as 100.
int Tools::GetMissionPercentage(const std::string& mission) {
    return Percentage(GetProgressCount(mission), GetTotalMissionPrefs(mission));
}

int Tools::GetMissionExtrasPercentage(const std::string& mission) {
    return Percentage(GetProgressExtraCount(mission), GetTotalMissionExrasPrefs(mission));
}

// Returns a reference, so the empty list for an unknown mission is static and outlives the call.
const std::vector<std::string>& Tools::GetHelpValues(const std::string& mission) {
    static const std::vector<std::string> none;
    const MissionData* m = Find(mission);
    return m ? m->help->Values() : none;
}

// Clock and coins.

void Tools::UpdateClock() {
    if (GetPrefBool(PrefsKeysMansion::ThrowSmoke, false)) return;
    // A stored hour or minute outside its range is read as the default start time. Beyond 100 %
    // that default is also what gets written back.
    const int hour = GetPrefIntInRange(PrefsKeysMansion::ClockHour, 0, 23, PrefsKeysMansion::DefaultStartHour);
    const int minutes = GetPrefIntInRange(PrefsKeysMansion::ClockMinutes, 0, 59, PrefsKeysMansion::DefaultStartMinutes);
    // Needs the uncapped figure: a capped 130 would read as 100 and set the last time again
    // instead of leaving the hands alone.
    const int p = UncappedPercentage(GetProgressCount(Missions::Mansion), GetTotalMissionPrefs(Missions::Mansion));
    int newHour = hour, newMinutes = minutes;  // beyond 100 %: the hands stay, written back as they are
    // The bands are tested from low to high, so each needs only its upper end: 45 fails the test
    // for 19 and passes the one for 49, giving hour 10 and minutes 6. At 12 or below nothing is
    // written.
    if (p <= 12) return;
    if (p <= 19)
        newHour = 10, newMinutes = 11;
    else if (p <= 49)
        newHour = 10, newMinutes = 6;
    else if (p <= 79)
        newHour = 11, newMinutes = 2;
    else if (p <= 100)
        newHour = 11, newMinutes = 6;
    // The hands are stored in the current mission, while the percentage is always the Mansion's.
    // AddProgressPref calls this only when the two are the same.
    SetPrefInt(PrefsKeysMansion::ClockHour, newHour);
    SetPrefInt(PrefsKeysMansion::ClockMinutes, newMinutes);
}

// The bounds span all of int, so only a stored value that is not a number or does not fit 32 bits
// falls back to InitCoins with a warning.
int Tools::GetCoins() { return GetPrefGlobalIntInRange(PrefsKeys::Coins, INT32_MIN, INT32_MAX, General::InitCoins); }

// coins is the change to apply, negative to take coins away, not the new balance. With 20 stored,
// -5 becomes 4294967291 unsigned, and the sum wraps to 15.
void Tools::UpdateCoins(int coins) {
    // 32-bit arithmetic that wraps, with no lower bound.
    const auto sum = static_cast<uint32_t>(coins) + static_cast<uint32_t>(GetCoins());
    SetPrefGlobalInt(PrefsKeys::Coins, static_cast<int>(sum));
}

// Single-precision, truncated toward zero, not clamped.
int Tools::UncappedPercentage(float count, float total) {
    const float p = count * 100.0f / total;
    // Casting a float outside int's range is undefined, so the test comes first. Its negated form
    // also catches NaN, as from 0 / 0, which gives 0. Too large a value gives INT32_MAX, too low a
    // one 0.
    if (!(p > -2147483648.0f && p < 2147483648.0f)) return p > 0 ? INT32_MAX : 0;
    return static_cast<int>(p);
}
