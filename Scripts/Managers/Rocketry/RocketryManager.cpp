/*
 * Gives the mission's rooms their common moves: turning a lid or manhole over, the textile sounds
 * and the loss for leaving with the body. The methods keep no state in the object; ToggleManhole
 * leaves its result in the flag it is handed, and the sprites follow that flag's old value.
 */
#include "Scripts/Managers/Rocketry/RocketryManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryManager);

void RocketryManager::Describe(Engine::TypeInfo& t) { t.Inherit<ChapterThreeManager>(); }

const std::vector<std::string>& RocketryManager::BodyPlaces() {
    static const std::vector<std::string> places{Keys::DeadBodyThrown, Keys::BodyOnBoat,   Keys::BodyInRocket,
                                                 Keys::BodyInSpace,    Keys::BodyInTrunk,  Keys::BodyInTrashcan};
    return places;
}

void RocketryManager::PlayTextile() {
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3});
}

bool RocketryManager::CaughtWithBody() {
    if (!Held(Common::DeadBody)) return false;
    return LoseAtOnce(1);
}

void RocketryManager::TurnOver(bool open, const std::string& openSprite, const std::string& closedSprite,
                               std::function<void()> done) {
    // open is the state before the turn: with true, the open sprite fades out and the closed one
    // fades in.
    const std::string& shown = open ? openSprite : closedSprite;
    Tools::FadeInSprite(open ? closedSprite : openSprite, PrefsKeys::SceneElements);
    if (done)
        Tools::FadeOutSprite(shown, true, std::move(done));
    else
        Tools::FadeOutSprite(shown);
}

void RocketryManager::ToggleManhole(const std::string& flag, bool withProgress) {
    Play(SoundFx::MetalSlide);
    // Read before the flag is flipped below, since sprites and return extra both go by the old
    // state: true means shutting, which adds the extra and stores false.
    const bool open = Flag(flag);
    TurnOver(open, "SewerOpen", "SewerClose");
    if (open)
        Tools::AddReturnProgressPref(flag);
    else
        Tools::RemoveReturnProgressPref(flag);
    if (withProgress) Tools::AddProgressPref(flag, 1.0f);
    SetFlag(flag, !open);
}
