/*
 * Finds a mission's list of rooms by comparing its name with the rows of a fixed table. The spans
 * point at the static arrays of Scenes, so a returned list stays valid for the whole run.
 */
#include "Scripts/Constants/Scenes.h"

#include <string>

#include "Engine/Debug.h"
#include "Scripts/Constants/Missions.h"

namespace {

struct MissionRooms {
    const char* mission;
    std::span<const char* const> rooms;
};

constexpr MissionRooms kMissionRooms[] = {
    {Missions::Mansion, Scenes::MansionRooms},
    {Missions::NationalPark, Scenes::NationalParkRooms},
    {Missions::SkyTower, Scenes::SkyTowerRooms},
    {Missions::Cemetery, Scenes::CemeteryRooms},
    {Missions::OilStation, Scenes::OilStationRooms},
    {Missions::Mine, Scenes::MineRooms},
    {Missions::Diner, Scenes::DinerRooms},
    {Missions::Swamp, Scenes::SwampRooms},
    {Missions::AmusementPark, Scenes::AmusementParkRooms},
    {Missions::Rocketry, Scenes::RocketryRooms},
    {Missions::Airport, Scenes::AirportRooms},
    {Missions::Bank, Scenes::BankRooms},
    {Missions::Cruise, Scenes::CruiseRooms},
};
// Stops the build when a mission is added without a row. It compares counts, not names, so pairing
// a mission with its list stays manual.
static_assert(std::size(kMissionRooms) == Missions::All.size());

}  // namespace

std::span<const char* const> Scenes::RoomsOf(std::string_view mission) {
    for (const MissionRooms& entry : kMissionRooms)
        if (mission == entry.mission) return entry.rooms;
    Engine::Debug::LogMiss("mission", std::string(mission));
    return {};
}
