/*
 * Defines the achievement constants and decides when the rule-based ones are due. The Update
 * methods read global prefs, and when their condition holds they pass a constant to Save; the
 * chapter rule looks its constant up by mission instead. Save asks the games service and writes
 * the achievement's own pref only in the callback. That pref is the shared record: once it is set,
 * further updates stop at the first line of Save, so a rule can be checked again after each flag
 * change.
 */
#include "Scripts/Model/Achievements.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "Engine/Debug.h"
#include "Engine/Services/Services.h"
#include "Scripts/Constants/GamesServicesIds.h"
#include "Scripts/Constants/Missions.h"
#include "Scripts/Utils/Tools.h"

using Ids = GamesServicesIds;

// The first string is also the key of the global pref that records the unlock, so changing it
// would make an unlocked achievement look new. The name and the id often differ in wording, as
// with UNBEARABLE and achievement_body_bag, so pair them by this table.
const Achievements Achievements::LOOKING_FOR_LOVE{"LOOKING_FOR_LOVE", Ids::achievement_looking_for_love};
const Achievements Achievements::UNBEARABLE{"UNBEARABLE", Ids::achievement_body_bag};
const Achievements Achievements::TAKE_A_DUMP{"TAKE_A_DUMP", Ids::achievement_speed_bump};
const Achievements Achievements::GARDNER_WOKEN_UP{"GARDNER_WOKEN_UP", Ids::achievement_no_sleeping_on_the_job};
const Achievements Achievements::SERIAL_KILLER_PH{"SERIAL_KILLER_PH", Ids::achievement_serial_killer};
const Achievements Achievements::MASTER_PH{"MASTER_PH", Ids::achievement_hint_hater};
const Achievements Achievements::GAME_FINISHED_PH{"GAME_FINISHED_PH", Ids::achievement_all_clean};
const Achievements Achievements::IMMEDIATELY_DISPOSAL{"IMMEDIATELY_DISPOSAL", Ids::achievement_fail_fast};
const Achievements Achievements::DEAD_PHOTO{"DEAD_PHOTO", Ids::achievement_damning_evidence};
const Achievements Achievements::NICE_JOURNEY{"NICE_JOURNEY", Ids::achievement_journey_of_discovery};
const Achievements Achievements::HACKER_PH{"HACKER_PH", Ids::achievement_memory_error};
const Achievements Achievements::OIL_STATION{"OIL_STATION", Ids::achievement_oil_and_water};
const Achievements Achievements::DINER{"DINER", Ids::achievement_time_to_eat};
const Achievements Achievements::SWAMP{"SWAMP", Ids::achievement_bogged_down};
const Achievements Achievements::CEMETERY{"CEMETERY", Ids::achievement_coffin_flop};
const Achievements Achievements::MINE{"MINE", Ids::achievement_shafted};
const Achievements Achievements::MANSION{"MANSION", Ids::achievement_toil_and_trouble};
const Achievements Achievements::SKY_TOWER{"SKY_TOWER", Ids::achievement_splat};
const Achievements Achievements::NATIONAL_PARK{"NATIONAL_PARK", Ids::achievement_natural_causes};
const Achievements Achievements::AIRPORT{"AIRPORT", Ids::achievement_asset_airways};
const Achievements Achievements::CANON{"CANON", Ids::achievement_fire_in_the_hole};
const Achievements Achievements::PERSEVERANT{"PERSEVERANT", Ids::achievement_definition_of_insanity};
const Achievements Achievements::TOSS_GENIUS{"TOSS_GENIUS", Ids::achievement_collateral_damage};
const Achievements Achievements::GARBAGE{"GARBAGE", Ids::achievement_garbage_day};
const Achievements Achievements::AMUSEMENT_PARK{"AMUSEMENT_PARK", Ids::achievement_drop_the_kids_off};
const Achievements Achievements::CONE_MASTER{"CONE_MASTER", Ids::achievement_orange_herring};
const Achievements Achievements::ROCKETRY{"ROCKETRY", Ids::achievement_blastoff};
const Achievements Achievements::BANK{"BANK", Ids::achievement_safely_deposited};
const Achievements Achievements::CRUISE{"CRUISE", Ids::achievement_crushed_ice};
const Achievements Achievements::CREATIVE_GENIUS{"CREATIVE_GENIUS", Ids::achievement_excuses_excuses};

namespace {

// An empty list gives true, so a rule with no flags would count as met.
bool AllSet(const std::vector<std::string>& flags) {
    // Every flag is read, as the rule reads them all before deciding.
    bool all = true;
    // The read stands to the left of && on purpose: with all on the left, the first unset flag
    // would stop the later reads. For set, unset, set the result goes true, false, false, and the
    // third flag is still read.
    for (auto& flag : flags) all = Tools::GetPrefGlobalBool(flag, false) && all;
    return all;
}

}  // namespace

void Achievements::Save(const Achievements& achiev) {
    if (Tools::GetPrefGlobalBool(achiev.Name, false)) return;
    // The callback takes its own copy of the name, because the answer may come after the caller's
    // object is gone.
    Engine::Services::Games().UnlockAchievement(achiev.Id, [name = achiev.Name](bool unlocked) {
        // Two saves in flight for one achievement are recorded once.
        if (!unlocked || Tools::GetPrefGlobalBool(name, false)) return;
        Tools::LogAnalyticsEvent("Achievement", name, "Completed");
        Tools::SetPrefGlobalBool(name, true);
    });
}

// Removes the local record only and sends nothing to the games service, so the next Save makes its
// unlock request again.
void Achievements::Delete(const Achievements& achiev) {
    std::string upper = achiev.Name;
    // The capitals are for the log line alone; the pref is deleted under the name as written. The
    // unsigned char parameter matters because toupper is undefined for negative values other than
    // EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    Engine::Debug::Log("Achievement Deleted: " + upper);
    Tools::DeletePrefsGlobalKey(achiev.Name);
}

// The list is kept by hand and returns copies, so a new constant has to be added here as well as
// in the header and the definitions above.
std::vector<Achievements> Achievements::GetAll() {
    return {LOOKING_FOR_LOVE, UNBEARABLE,  TAKE_A_DUMP, GARDNER_WOKEN_UP, SERIAL_KILLER_PH, GAME_FINISHED_PH,
            IMMEDIATELY_DISPOSAL, NICE_JOURNEY, HACKER_PH, DEAD_PHOTO, MASTER_PH, OIL_STATION, DINER, SWAMP,
            CEMETERY, AIRPORT, MINE, MANSION, SKY_TOWER, NATIONAL_PARK, CONE_MASTER, TOSS_GENIUS, CANON, GARBAGE,
            AMUSEMENT_PARK, PERSEVERANT, ROCKETRY, BANK, CRUISE, CREATIVE_GENIUS};
}

const std::vector<std::string>& Achievements::SerialKillerFlags() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid; the other fixed lists work the same way. The strings are pref keys and must match the
    // ones written elsewhere exactly.
    static const std::vector<std::string> flags{
        "AchievementGardnerDead", "AchievementBossDead",    "AchievementChefDead",    "AchievementGuardDead",
        "AchievementMinerDead",   "AchievementRangerDead",  "AchievementTossGuyDead", "AchievementNurseDead",
        "AchievementManDeckDead", "AchievementSellerDead"};
    return flags;
}

const std::vector<std::string>& Achievements::GarbageFlags() {
    static const std::vector<std::string> flags{"GarbageAirport", "GarbageAmusementPark", "GarbageDiner",
                                                "GarbageRocketry"};
    return flags;
}

const std::vector<std::string>& Achievements::CanonFlags() {
    static const std::vector<std::string> flags{"AirportCannon1", "AirportCannon2", "AirportCannon3",
                                                "AirportCannon4", "AirportCannon5", "AirportCannon6"};
    return flags;
}

const std::vector<std::string>& Achievements::TossFlags() {
    static const std::vector<std::string> flags{"PinsDown", "RabbitDown", "PinkBearDown", "GreenBearDown",
                                                "BigBallDown"};
    return flags;
}

std::vector<std::string> Achievements::GameFinishedFlags() {
    std::vector<std::string> flags;
    // One key for each mission, the prefix followed by the mission's name. A mission added to
    // Missions::All thereby becomes a condition for finishing the game without a change here.
    for (const char* mission : Missions::All) flags.push_back(std::string("MissionFinished") + mission);
    return flags;
}

void Achievements::UpdateSerialKiller() {
    if (AllSet(SerialKillerFlags())) Save(SERIAL_KILLER_PH);
}

void Achievements::UpdateGarbage() {
    if (AllSet(GarbageFlags())) Save(GARBAGE);
}

void Achievements::UpdateCanon() {
    if (AllSet(CanonFlags())) Save(CANON);
}

void Achievements::UpdateToss() {
    if (AllSet(TossFlags())) Save(TOSS_GENIUS);
}

void Achievements::UpdateMaster() {
    // An unset flag reads as false, so this test passes from the very start of a game. It means
    // something only once all missions are finished, which is when UpdateGameFinished calls it.
    if (!Tools::GetPrefGlobalBool("PagerUsed", false)) Save(MASTER_PH);
}

void Achievements::UpdateGameFinished() {
    // One unfinished mission stops both achievements. With all finished, GAME_FINISHED_PH is saved
    // in any case and MASTER_PH only if the pager was not used.
    if (!AllSet(GameFinishedFlags())) return;
    UpdateMaster();
    Save(GAME_FINISHED_PH);
}

void Achievements::UpdateChapterFinished(const std::string& mission) {
    // The map holds pointers to the static constants, which live as long as the program, so
    // nothing is copied.
    static const std::map<std::string, const Achievements*> chapters{
        {Missions::OilStation, &OIL_STATION}, {Missions::Diner, &DINER},
        {Missions::Swamp, &SWAMP},            {Missions::Cemetery, &CEMETERY},
        {Missions::Airport, &AIRPORT},        {Missions::Mansion, &MANSION},
        {Missions::NationalPark, &NATIONAL_PARK}, {Missions::SkyTower, &SKY_TOWER},
        {Missions::Mine, &MINE},              {Missions::AmusementPark, &AMUSEMENT_PARK},
        {Missions::Bank, &BANK},              {Missions::Rocketry, &ROCKETRY},
        {Missions::Cruise, &CRUISE}};
    // A mission that is not in the map is passed over silently, so a new chapter achievement needs
    // an entry above.
    if (auto it = chapters.find(mission); it != chapters.end()) Save(*it->second);
}
