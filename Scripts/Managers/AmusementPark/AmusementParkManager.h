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
// the body lies, the weights and the few exchanges in the briefcase the rooms share.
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

    static bool BriefcaseFull();  // and says so
    // `from` leaves the briefcase and `to` comes in its place (toast and sound, no flight).
    static void Exchange(const std::string& from, const std::string& to);
    static void PlayBodyFall();
    static void Play(SoundFx clip);
    static void Say(const std::string& key);
    static void ShowDialog(const std::string& key);
    // The flyer into a bin: only once the mission is won, and then with its extra.
    static void ThrowFlyer();
    static void StopParkAmbience() { StopTrack(MusicFx::AmusementParkAmbience); }
};
