/*
 * Builds the scene names and their lists from macros, so that each name is written once. A
 * mission's rooms form one list macro; SCENES_ALL joins these lists with the front end's. The
 * class expands SCENES_ALL into the constants and All, and the single lists into one array per
 * mission. RoomsOf then leads from a mission's name to its array.
 */
#pragma once

#include <span>
#include <string_view>

#include "Scripts/Constants/ConstantNames.h"

// The 124 scene names: the front end's and every mission's rooms; a room's name begins with its
// mission's name.
#define SCENES_FRONT_END(NAME, VALUE) \
    NAME(Menu) NAME(Credits) NAME(Settings) NAME(MissionBriefing) NAME(Carrousel) NAME(Sequence1) \
    NAME(Sequence2) NAME(Sequence3) NAME(Sequence4) NAME(Dummy)
// This and the lists below take two macros, so whatever expands a list has to pass both, though
// the entries here use NAME alone. To add a room, add one NAME entry: it then appears in the
// constants, in All and in the mission's own array.
#define SCENES_MANSION(NAME, VALUE) \
    NAME(MansionRoom) NAME(MansionHallway) NAME(MansionStairs) NAME(MansionBackyard) NAME(MansionLounge) \
    NAME(MansionKitchen) NAME(MansionGarden) NAME(MansionBasement) NAME(MansionStove) NAME(MansionClock)
#define SCENES_NATIONAL_PARK(NAME, VALUE) \
    NAME(NationalParkEntrance) NAME(NationalParkRiver) NAME(NationalParkCamp) NAME(NationalParkGeyser1) \
    NAME(NationalParkGeyser2) NAME(NationalParkGeyser3) NAME(NationalParkBathroom) \
    NAME(NationalParkTrail) NAME(NationalParkSign)
#define SCENES_SKY_TOWER(NAME, VALUE) \
    NAME(SkyTowerBathroom) NAME(SkyTowerBinoculars) NAME(SkyTowerBungee) NAME(SkyTowerElevator) \
    NAME(SkyTowerEntrance) NAME(SkyTowerHouse) NAME(SkyTowerStreetEntrance) NAME(SkyTowerStreetHouse) \
    NAME(SkyTowerTerrace) NAME(SkyTowerFar)
#define SCENES_CEMETERY(NAME, VALUE) \
    NAME(CemeteryReception) NAME(CemeteryDepositExterior) NAME(CemeteryDepositInterior) \
    NAME(CemeteryMausoleum) NAME(CemeteryZoneA) NAME(CemeteryZoneB) NAME(CemeteryZoneC) \
    NAME(CemeteryEnergyThermals)
#define SCENES_MINE(NAME, VALUE) \
    NAME(MineParking) NAME(MineBeach) NAME(MineBeachCliff) NAME(MineEntrance) NAME(MineRoad) \
    NAME(MineOffice) NAME(MineCollapse) NAME(MineCliff) NAME(MineZoneA) NAME(MineZoneB) NAME(MineZoneC)
// A list of one entry still becomes an array, so callers can walk this mission's rooms like those
// of a larger one.
#define SCENES_OIL_STATION(NAME, VALUE) \
    NAME(OilStationPlatform)
#define SCENES_SWAMP(NAME, VALUE) \
    NAME(SwampLake) NAME(SwampCabin)
#define SCENES_DINER(NAME, VALUE) \
    NAME(DinerParking) NAME(DinerInterior) NAME(DinerRoute)
#define SCENES_AMUSEMENT_PARK(NAME, VALUE) \
    NAME(AmusementParkDepositInterior) NAME(AmusementParkDepositExterior) NAME(AmusementParkToss) \
    NAME(AmusementParkCanon) NAME(AmusementParkCanonZoom) NAME(AmusementParkHountedHouseExterior) \
    NAME(AmusementParkHountedHouseInterior) NAME(AmusementParkPad) NAME(AmusementParkLock)
#define SCENES_AIRPORT(NAME, VALUE) \
    NAME(AirportExterior) NAME(AirportInterior) NAME(AirportClaims) NAME(AirportComputer) \
    NAME(AirportCheckin)
#define SCENES_ROCKETRY(NAME, VALUE) \
    NAME(RocketryFlat) NAME(RocketryStreet) NAME(RocketryAlley) NAME(RocketryGarage) \
    NAME(RocketryConstruction1) NAME(RocketryConstruction2) NAME(RocketryConstruction3) \
    NAME(RocketryConstruction4) NAME(RocketryConstruction5) NAME(RocketrySewer) NAME(RocketryCity) \
    NAME(RocketrySewerRoads) NAME(RocketrySewerClub) NAME(RocketrySpace) NAME(RocketryClubExterior) \
    NAME(RocketryClubInterior) NAME(RocketryClubTestSite)
#define SCENES_BANK(NAME, VALUE) \
    NAME(BankAnteroom) NAME(BankCashier) NAME(BankComputer) NAME(BankLaser) NAME(BankMeetingRoom) \
    NAME(BankOffice) NAME(BankParking) NAME(BankSafe) NAME(BankVault) NAME(BankVaultPad) \
    NAME(BankCarWindow) NAME(BankCalendar)
#define SCENES_CRUISE(NAME, VALUE) \
    NAME(CruiseCasino) NAME(CruiseConciergeCorridor) NAME(CruiseConciergeRoom) NAME(CruiseConciergePad) \
    NAME(CruiseConciergeComputer) NAME(CruiseDeck) NAME(CruiseFirstClassCorridor) \
    NAME(CruiseFirstClassRoom) NAME(CruiseInfirmary) NAME(CruiseMainHall) NAME(CruiseRestaurant) \
    NAME(CruiseSharksInferior) NAME(CruiseSharksSuperior) NAME(CruiseTheatre) \
    NAME(CruiseThirdClassCorridor) NAME(CruiseThirdClassRoom) NAME(CruiseThirdClassPhone)
// The order here is the order of All: ten front-end names first, then the missions' rooms,
// 10+10+9+10+8+11+1+2+3+9+5+17+12+17 = 124 in total. A new mission needs its list added here, an
// array in the class below and a row in the table of Scenes.cpp.
#define SCENES_ALL(NAME, VALUE) \
    SCENES_FRONT_END(NAME, VALUE) \
    SCENES_MANSION(NAME, VALUE) \
    SCENES_NATIONAL_PARK(NAME, VALUE) \
    SCENES_SKY_TOWER(NAME, VALUE) \
    SCENES_CEMETERY(NAME, VALUE) \
    SCENES_MINE(NAME, VALUE) \
    SCENES_OIL_STATION(NAME, VALUE) \
    SCENES_SWAMP(NAME, VALUE) \
    SCENES_DINER(NAME, VALUE) \
    SCENES_AMUSEMENT_PARK(NAME, VALUE) \
    SCENES_AIRPORT(NAME, VALUE) \
    SCENES_ROCKETRY(NAME, VALUE) \
    SCENES_BANK(NAME, VALUE) \
    SCENES_CRUISE(NAME, VALUE)

class Scenes {
public:
    CONSTANT_TEXTS(SCENES_ALL)
    static constexpr std::array All = CONSTANT_ARRAY(SCENES_ALL);

    // The front end is not a mission: it has no row in the table behind RoomsOf, so its scenes are
    // reached through this array or All.
    static constexpr std::array FrontEnd = CONSTANT_ARRAY(SCENES_FRONT_END);
    // The size of this and the following arrays comes from the list, so no count has to be kept in
    // step. They have static storage, which RoomsOf relies on when it hands out spans instead of
    // copies.
    static constexpr std::array MansionRooms = CONSTANT_ARRAY(SCENES_MANSION);
    static constexpr std::array NationalParkRooms = CONSTANT_ARRAY(SCENES_NATIONAL_PARK);
    static constexpr std::array SkyTowerRooms = CONSTANT_ARRAY(SCENES_SKY_TOWER);
    static constexpr std::array CemeteryRooms = CONSTANT_ARRAY(SCENES_CEMETERY);
    static constexpr std::array MineRooms = CONSTANT_ARRAY(SCENES_MINE);
    static constexpr std::array OilStationRooms = CONSTANT_ARRAY(SCENES_OIL_STATION);
    static constexpr std::array SwampRooms = CONSTANT_ARRAY(SCENES_SWAMP);
    static constexpr std::array DinerRooms = CONSTANT_ARRAY(SCENES_DINER);
    static constexpr std::array AmusementParkRooms = CONSTANT_ARRAY(SCENES_AMUSEMENT_PARK);
    static constexpr std::array AirportRooms = CONSTANT_ARRAY(SCENES_AIRPORT);
    static constexpr std::array RocketryRooms = CONSTANT_ARRAY(SCENES_ROCKETRY);
    static constexpr std::array BankRooms = CONSTANT_ARRAY(SCENES_BANK);
    static constexpr std::array CruiseRooms = CONSTANT_ARRAY(SCENES_CRUISE);

    // A mission's rooms in declaration order; empty, with a logged miss, for a name that is not a
    // mission.
    static std::span<const char* const> RoomsOf(std::string_view mission);
};
