/*
 * Answers from one constant table both which missions exist, in play order, and which room each of
 * them starts in, so a row added or moved there changes both answers together.
 */
#include <array>
#include <utility>

#include "Scripts/Constants/Missions.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Utils/Tools.h"

namespace {

// The play order, with each mission's first room.
constexpr std::array<std::pair<const char*, const char*>, 13> kCatalogue{{
    {Missions::OilStation, Scenes::OilStationPlatform},
    {Missions::Swamp, Scenes::SwampCabin},
    {Missions::Diner, Scenes::DinerParking},
    {Missions::Cemetery, Scenes::CemeteryReception},
    {Missions::Airport, Scenes::AirportExterior},
    {Missions::Mine, Scenes::MineParking},
    {Missions::NationalPark, Scenes::NationalParkRiver},
    {Missions::Mansion, Scenes::MansionStairs},
    {Missions::SkyTower, Scenes::SkyTowerHouse},
    {Missions::AmusementPark, Scenes::AmusementParkCanon},
    {Missions::Rocketry, Scenes::RocketryFlat},
    {Missions::Bank, Scenes::BankParking},
    {Missions::Cruise, Scenes::CruiseMainHall},
}};

}  // namespace

std::vector<std::string> Tools::GetAllMissions() {
    std::vector<std::string> out;
    for (const auto& [mission, room] : kCatalogue) out.emplace_back(mission);
    return out;
}

// Scans the table for an exact, case-sensitive match. A name that has no row gives an empty string
// instead of an error, so a caller must test for that before loading the result.
std::string Tools::GetStartingMission(const std::string& mission) {
    for (const auto& [name, room] : kCatalogue)
        if (mission == name) return room;
    return "";
}
