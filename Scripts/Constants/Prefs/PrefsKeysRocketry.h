#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The keys the Rocketry mission keeps in its own dictionary of the save store.
#define PREFS_KEYS_ROCKETRY(NAME, VALUE) \
    NAME(BodyInRocket) NAME(BodyOnBoat) NAME(BodyInTrunk) NAME(BodyInSpace) NAME(GarageOpen) \
    NAME(TrunkOpen) NAME(BoatOnSewer) NAME(BoatInflated) NAME(ShoutSewer) NAME(BandUsed) NAME(NOSUsed) \
    NAME(LadderUsedClub) NAME(LadderUsedTestSite) NAME(RocketInPosition) NAME(CityBackFromFlat) \
    NAME(SewerClubOpened) NAME(ScaffoldPosition) NAME(LadderInFlat) NAME(SpaceProcessed) NAME(TVOn) \
    NAME(BoatFixed) NAME(SandInScaffold) NAME(SandInSewer) NAME(ClubSewerDiscovered) \
    NAME(ShoutClubDiscovered) NAME(BoatInClub) NAME(ShoutLightOnce) NAME(MovingWithScaffold) \
    NAME(DeadBodyThrown) NAME(SewerOpen) NAME(TrashcanOpened) NAME(BodyInTrashcan) \
    NAME(TestSiteDoorOpened) NAME(ShoutCone) NAME(CantConeUsed) NAME(CoatRestored) \
    NAME(CombinationLightsSewerDone) NAME(LightsInPosition) NAME(CurrentNode) NAME(EnterClubLadderShout) \
    NAME(SandInScaffoldInFifth)

class PrefsKeysRocketry {
public:
    // Sums of the progress weights of the main tasks and of the extra tasks.
    static constexpr float TotalPrefs = 37.0f;
    static constexpr float TotalPrefsExtras = 9.5f;

    static constexpr int MaxLights = 7;

    CONSTANT_TEXTS(PREFS_KEYS_ROCKETRY)
    static constexpr std::array All = CONSTANT_ARRAY(PREFS_KEYS_ROCKETRY);
};
