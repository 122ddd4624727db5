#pragma once

#include <string>
#include <vector>

// The game's 30 achievements: a name and the games-services id under which the platform unlocks
// it. Rooms save some directly; the rules below save the others from global flags rooms set.
class Achievements {
public:
    Achievements(std::string name, std::string id) : Name(std::move(name)), Id(std::move(id)) {}

    std::string Name;
    std::string Id;
    std::string IdIOS;

    static const Achievements LOOKING_FOR_LOVE, UNBEARABLE, TAKE_A_DUMP, GARDNER_WOKEN_UP, SERIAL_KILLER_PH,
        MASTER_PH, GAME_FINISHED_PH, IMMEDIATELY_DISPOSAL, DEAD_PHOTO, NICE_JOURNEY, HACKER_PH, OIL_STATION, DINER,
        SWAMP, CEMETERY, MINE, MANSION, SKY_TOWER, NATIONAL_PARK, AIRPORT, CANON, PERSEVERANT, TOSS_GENIUS, GARBAGE,
        AMUSEMENT_PARK, CONE_MASTER, ROCKETRY, BANK, CRUISE, CREATIVE_GENIUS;

    // Unlocks one achievement unless the store already records it: the unlock request, then, once
    // the platform confirms it, the analytics event "Achievement" and the global bool named after it.
    // A failed unlock records nothing, so a later save tries again.
    static void Save(const Achievements& achiev);
    static void Delete(const Achievements& achiev);
    static std::vector<Achievements> GetAll();

    static void UpdateSerialKiller();
    static void UpdateGarbage();
    static void UpdateCanon();
    static void UpdateToss();
    static void UpdateMaster();
    static void UpdateGameFinished();
    static void UpdateChapterFinished(const std::string& mission);
    static void UpdateOverdose() {}

    // The global flags each rule needs all set.
    static const std::vector<std::string>& SerialKillerFlags();
    static const std::vector<std::string>& GarbageFlags();
    static const std::vector<std::string>& CanonFlags();
    static const std::vector<std::string>& TossFlags();
    static std::vector<std::string> GameFinishedFlags();
};
