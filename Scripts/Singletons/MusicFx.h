#pragma once

#include <optional>
#include <string_view>

#include "Scripts/Constants/ConstantNames.h"

// Music tracks, ambience loops and the briefing and story voice tracks. A value's name is also its
// clip's name, a resource under "Mfx/".
#define MUSIC_FX_VALUES(V) \
    V(MainMenu) V(Thriller1) V(Thriller2) V(Techno) V(TechnoDrug) V(LoopBirds) V(LoopCity) V(Success) \
    V(LoopWind1) V(SprinklerLoop) V(TVEffect) V(CityNight) V(LoopSewer) V(AmbientBeach) V(LoopFire) \
    V(SteamrollerLoop) V(HeavyMetal) V(IntroTheme) V(AirportAmbience) V(AmusementParkAmbience) \
    V(HauntedHouseAmbience) V(AmbientSpace) V(AmbientCasino) V(AmbientRestaurant) V(TheatreSong) \
    V(Sequence1_1) V(Sequence1_2) V(Sequence1_3) V(Sequence2_1) V(Sequence2_2) V(Sequence2_3) \
    V(Sequence3_1) V(Sequence3_2) V(Sequence3_3) V(EndSequence_1) V(EndSequence_2) V(EndSequence_3) \
    V(Success_2) V(Progress) V(Progress_2) V(MissionContentSwamp) V(MissionSuccessSwamp) \
    V(MissionContentDiner) V(MissionSuccessDiner) V(MissionContentOilStation) \
    V(MissionSuccessOilStation) V(MissionContentCemetery) V(MissionSuccessCemetery) \
    V(MissionContentMine) V(MissionSuccessMine) V(MissionContentNationalPark) \
    V(MissionSuccessNationalPark) V(MissionContentMansion) V(MissionSuccessMansion) \
    V(MissionContentSkyTower) V(MissionSuccessSkyTower) V(MissionContentRocketry) \
    V(MissionSuccessRocketry) V(MissionContentAmusementPark) V(MissionSuccessAmusementPark) \
    V(MissionContentAirport) V(MissionSuccessAirport) V(MissionContentBank) V(MissionSuccessBank) \
    V(MissionContentCruise) V(MissionSuccessCruise) V(AmbientOcean)

enum class MusicFx : int { MUSIC_FX_VALUES(CONSTANT_ENUM_MEMBER) };

// The names by value.
inline constexpr std::array MusicFxNames{MUSIC_FX_VALUES(CONSTANT_ENUM_NAME)};

// The clip name of a track; "" for a value outside the enumeration.
constexpr const char* ClipName(MusicFx fx) { return ConstantNames::NameOf(MusicFxNames, fx); }

// The track with that name, for callers that hold a name (the briefing's voice-over, scene files).
constexpr std::optional<MusicFx> MusicFxNamed(std::string_view name) {
    return ConstantNames::ValueNamed<MusicFx>(MusicFxNames, name);
}
