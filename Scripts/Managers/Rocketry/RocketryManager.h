#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/TypeInfo.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Rocketry.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysRocketry.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/ChapterThreeManager.h"

// The base of the rocketry mission's rooms: the night street's and the sewer's loops, where the
// body may lie, and the few remarks and sounds every room uses.
class RocketryManager : public ChapterThreeManager {
public:
    static void Describe(Engine::TypeInfo& t);

    using Keys = PrefsKeysRocketry;
    using R = Rocketry;

    // Every place the body can be other than the flat's bed.
    static const std::vector<std::string>& BodyPlaces();

    static void StartCityNight() { StartTrack(MusicFx::CityNight, 1.0f, false); }
    static void StartSewerLoop() { StartTrack(MusicFx::LoopSewer, 1.0f, false); }

    static void PlayTextile();
    // A two-sprite piece of scenery (lid, manhole) turned over: the shown sprite fades out, the
    // other in; `done` runs when the fade ends.
    static void TurnOver(bool open, const std::string& openSprite, const std::string& closedSprite,
                         std::function<void()> done = {});
    // A manhole opened or shut with the rod; shut again it earns its return extra.
    static void ToggleManhole(const std::string& flag, bool withProgress);
    // Leaving toward the street with the body in the briefcase: seen at once.
    static bool CaughtWithBody();
};
