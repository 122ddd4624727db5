/*
 * Expands one list of achievement ids twice, into named text constants and into an array of the
 * same texts in list order, all at compile time.
 */
#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The achievements' ids on the games-services platform. The ids belong to the platform project;
// until one supplies them, each id is its achievement's name.
#define GAMES_SERVICES_IDS(NAME, VALUE) \
    NAME(achievement_fail_fast) NAME(achievement_all_clean) NAME(achievement_body_bag) \
    NAME(achievement_toil_and_trouble) NAME(achievement_no_sleeping_on_the_job) \
    NAME(achievement_serial_killer) NAME(achievement_damning_evidence) NAME(achievement_natural_causes) \
    NAME(achievement_bogged_down) NAME(achievement_crushed_ice) NAME(achievement_looking_for_love) \
    NAME(achievement_orange_herring) NAME(achievement_hint_hater) NAME(achievement_drop_the_kids_off) \
    NAME(achievement_definition_of_insanity) NAME(achievement_excuses_excuses) \
    NAME(achievement_asset_airways) NAME(achievement_oil_and_water) NAME(achievement_memory_error) \
    NAME(achievement_splat) NAME(achievement_coffin_flop) NAME(achievement_blastoff) \
    NAME(achievement_safely_deposited) NAME(achievement_shafted) NAME(achievement_garbage_day) \
    NAME(achievement_collateral_damage) NAME(achievement_journey_of_discovery) \
    NAME(achievement_fire_in_the_hole) NAME(achievement_speed_bump) NAME(achievement_time_to_eat)

// Replacing NAME(achievement_splat) with VALUE(achievement_splat, "x") would leave the member's
// name alone and change its text to "x", here and in All.
class GamesServicesIds {
public:
    // Must stay above All, whose initialiser names these members; the array's length is deduced
    // from the list, so a new entry needs no count changed.
    CONSTANT_TEXTS(GAMES_SERVICES_IDS)
    static constexpr std::array All = CONSTANT_ARRAY(GAMES_SERVICES_IDS);
};
