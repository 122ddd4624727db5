#pragma once

#include <string>
#include <utility>
#include <vector>

// The ordered hint keys of each mission: the first key not yet recorded as progress is the
// mission's open objective. Built once, never changed; readers get the lists themselves.
class Help {
public:
    explicit Help(std::vector<std::string> values) : values_(std::move(values)) {}
    const std::vector<std::string>& Values() const { return values_; }

    static const Help OilStationHelp;
    static const Help SwampHelp;
    static const Help DinerHelp;
    static const Help CementeryHelp;
    static const Help AirportHelp;
    static const Help MineHelp;
    static const Help NationalParkHelp;
    static const Help MansionHelp;
    static const Help SkyTowerHelp;
    static const Help AmusementParkHelp;
    static const Help RocketryHelp;
    static const Help BankHelp;
    static const Help CruiseHelp;

private:
    std::vector<std::string> values_;
};
