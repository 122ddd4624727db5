#pragma once

#include <string>
#include <vector>

#include "Engine/TypeInfo.h"
#include "Scripts/Constants/Items/AmusementPark.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysAmusementPark.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/ChapterThreeManager.h"

// The base of the fairground's rooms: the park's outdoor loop (the indoor rooms turn it off), where
// the body lies, the weights and the flyer the rooms share.
class AmusementParkManager : public ChapterThreeManager {
public:
    static void Describe(Engine::TypeInfo& t);

    using Keys = PrefsKeysAmusementPark;
    using AP = AmusementPark;

    // The outdoor rooms share the park's loop.
    void StartAmbience() override { StartParkAmbience(); }

    // Every place the body can be other than its start in the alley.
    static const std::vector<std::string>& BodyPlaces();
    static bool IsWeight(const std::string& item);
    static bool Is10Weight(const std::string& item);
    static int WeightOf(const std::string& item);  // kg
    static bool Any10WeightHeld();
    static bool All10WeightsHeld();

    // The flyer into a bin: only once the mission is won, and then with its extra.
    static void ThrowFlyer();
    static void StopParkAmbience() { StopTrack(MusicFx::AmusementParkAmbience); }
};
