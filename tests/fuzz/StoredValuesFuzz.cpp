// The game's typed reads of stored values: a room entered on a save whose mission dictionary is any
// text (encrypted and tagged as the store writes it) starts, runs and leaves the store writable;
// every value the room uses as a number, index, position or list is checked before use.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/SceneManager.h"
#include "Engine/World.h"
#include "FuzzWorld.h"
#include "Scripts/Utils/Tools.h"
#include "Zeph/Prefs.h"

namespace {

// Rooms whose restore reads numbers, indices, positions or lists of their mission (one of each
// mission at least), by mission.
const std::vector<std::pair<const char*, const char*>> kRooms{
    {"OilStation", "OilStationPlatform"},   {"Swamp", "SwampLake"},
    {"Diner", "DinerInterior"},             {"Cemetery", "CemeteryEnergyThermals"},
    {"Airport", "AirportClaims"},           {"Mine", "MineRoad"},
    {"Mine", "MineParking"},                {"NationalPark", "NationalParkTrail"},
    {"Mansion", "MansionStairs"},           {"Mansion", "MansionClock"},
    {"SkyTower", "SkyTowerElevator"},       {"AmusementPark", "AmusementParkCanonZoom"},
    {"AmusementPark", "AmusementParkDepositInterior"}, {"AmusementPark", "AmusementParkToss"},
    {"Rocketry", "RocketrySewerRoads"},     {"Rocketry", "RocketryCity"},
    {"Rocketry", "RocketryGarage"},         {"Bank", "BankSafe"},
    {"Bank", "BankOffice"},                 {"Cruise", "CruiseConciergeRoom"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static Engine::World& world = [] () -> Engine::World& {
        Fuzz::LoopbackOnly();
        return Fuzz::TheWorld();
    }();
    // The first byte picks the room, the rest is its mission's dictionary.
    const auto& [mission, room] = kRooms[data[0] % kRooms.size()];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Zeph::Prefs::DeleteAll();
    Tools::SetPrefGlobalString("CurrentMission", mission);
    Zeph::Prefs::SetString(mission, text);
    Engine::SceneManager::LoadScene(room);
    for (int i = 0; i < 3; ++i) world.Frame(1.0f / 30.0f);

    Tools::SetPrefBool("FuzzWritten", true);
    if (!Tools::GetPrefBool("FuzzWritten")) Fuzz::Fail("the store takes no write after a restore");
    return 0;
}
