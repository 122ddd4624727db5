/*
 * Spells each mission's name as a text constant under the same identifier, written by hand rather
 * than expanded from a list.
 */
#pragma once

// The 13 mission names (the play order is the mission catalogue's, not this one).
class Missions {
public:
    // The pointers' == compares addresses, not letters, so compare through std::string_view or
    // std::string.
    static constexpr const char* Mansion = "Mansion";
    static constexpr const char* NationalPark = "NationalPark";
    static constexpr const char* SkyTower = "SkyTower";
    static constexpr const char* Cemetery = "Cemetery";
    static constexpr const char* OilStation = "OilStation";
    static constexpr const char* Mine = "Mine";
    static constexpr const char* Diner = "Diner";
    static constexpr const char* Swamp = "Swamp";
    static constexpr const char* AmusementPark = "AmusementPark";
    static constexpr const char* Rocketry = "Rocketry";
    static constexpr const char* Airport = "Airport";
    static constexpr const char* Bank = "Bank";
    static constexpr const char* Cruise = "Cruise";
};
