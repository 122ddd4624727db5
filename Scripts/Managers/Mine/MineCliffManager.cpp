/*
 * Runs the cliff top, where a rope is hung for the way down and the body is pulled up or laid.
 * Three flags carry the state between visits: RopeInCliff for a hanging rope, DeadBodyTiedUp for a
 * body tied to it and DeadBodyCliff for a body lying here. RestoreSceneState shows the room from
 * them, and the click handlers and DoCombination change flags, sprites and briefcase together.
 * Hanging the rope opens the way down in ClickCliff; a body lying here closes it.
 */
#include "Scripts/Managers/Mine/MineCliffManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Mine.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMine.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MineCliffManager);

namespace {
using P = PrefsKeysMine;
constexpr const char* kBodySpot = "DeadBodySpot";
}  // namespace

void MineCliffManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<MineBaseManager>();
    t.Operation("ClickRope", &MineCliffManager::ClickRope);
    t.Operation("ClickCliff", &MineCliffManager::ClickCliff);
    t.Operation("PickUpDeadBody", &MineCliffManager::PickUpDeadBody);
    t.Operation("GoBack", &MineCliffManager::GoBack);
}

void MineCliffManager::StartUp() {
    MineBaseManager::StartUp();
    Tools::PlayProgressTune();
    SetProgressFlag(P::CliffDiscovered, 1.0f);
    LevelBeachAmbience(0.2f);
    RestoreSceneState();
}

void MineCliffManager::RestoreSceneState() {
    if (!Flag(P::RopeInCliff) || Held(Mine::Rope)) Tools::InitSpriteFadedOut(Mine::Rope);
    // With the body here the rope is hidden even if RopeInCliff is set, as it is when the body was
    // laid here through DoCombination. The body and its marker stay visible, hence the early
    // return.
    if (Flag(P::DeadBodyCliff)) {
        Tools::InitSpriteFadedOut(Mine::Rope);
        return;
    }
    Tools::InitSpriteFadedOut(Common::DeadBody);
    Tools::SetObjectInactive(kBodySpot);
}

// The tied body comes first: the same click pulls it up, and otherwise takes the rope. Clicks are
// ignored while the pulled-up body fades in.
void MineCliffManager::ClickRope() {
    if (pickingUp) return;
    if (Flag(P::DeadBodyTiedUp)) {
        PullBodyUp();
        return;
    }
    // The briefcase first: a refused rope keeps hanging.
    if (!PickUpItem(Mine::Rope, true, false)) return;
    SetFlag(P::RopeInCliff, false);
}

// Moves the state from tied to lying here: DeadBodyTiedUp and RopeInCliff are cleared and
// DeadBodyCliff is set, so the next click on the rope cannot pull again.
void MineCliffManager::PullBodyUp() {
    pickingUp = true;
    SetFlag(P::RopeInCliff, false);
    SetProgressFlag(P::DeadBodyCliff, 1.0f);
    PlayBodyFall();
    Tools::FadeInSprite(Common::DeadBody, PrefsKeys::SceneElements, Engine::BindTo(this, [this] { pickingUp = false; }));
    SetFlag(P::DeadBodyTiedUp, false);
    Tools::SetObjectActive(kBodySpot, PrefsKeys::Spotlights);
    Tools::FadeOutSprite(Mine::Rope);
}

void MineCliffManager::ClickCliff() {
    if (!Flag(P::RopeInCliff) || Flag(P::DeadBodyCliff)) {
        Shout("dont.want.to.fall");
    } else if (Held(Common::DeadBody)) {
        Shout("down.with.body");
    } else {
        // The CurrentNode write is handed to the scene load as a callback rather than made before
        // it.
        LoadSceneArriving(Scenes::MineBeachCliff, SoundFx::None, [] { Tools::SetPrefInt(P::CurrentNode, 0); });
    }
}

void MineCliffManager::PickUpDeadBody() {
    // The body and the rope come together: only when both fit does anything change.
    if (!Fits("", {Common::DeadBody, Mine::Rope})) return;
    // Both flags are cleared, since body and rope leave together; ClickCliff then refuses the way
    // down until the rope is hung again.
    SetFlag(P::DeadBodyCliff, false);
    SetFlag(P::RopeInCliff, false);
    PickUpItem(Common::DeadBody, true, true);
    HUD::Instance()->AddItem(Mine::Rope, true, false, false, false);
}

void MineCliffManager::GoBack() {
    if (Held(Mine::Map))
        ShowMap();
    else
        Shout("dont.have.map");
}

void MineCliffManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Mine::Rope, Mine::RockCliff) || is(Mine::Rope, Mine::Cliff)) {
        HUD::Instance()->RemoveItem(Mine::Rope);
        SetFlag(P::RopeInCliff, true);
        SoundsManager::PlayEffect(SoundFx::Textile2);
        Tools::FadeInSprite(Mine::Rope, PrefsKeys::SceneElements);
        Tools::AddProgressPref(P::RopeInCliff, 2.0f);
    } else if (is(Common::DeadBody, Mine::RockCliff) || is(Common::DeadBody, Mine::Rope)) {
        // The body lies here with the rope only when a rope is at hand: held or hanging.
        if (!Held(Mine::Rope) && !Flag(P::RopeInCliff)) {
            Shout("need.rope.for.body");
            return;
        }
        HUD* hud = HUD::Instance();
        hud->RemoveItem(Common::DeadBody);
        hud->RemoveItem(Mine::Rope);
        // Has to read the flag before the next line sets it: the sprite fades out only if the rope
        // was hanging, not if it came from the briefcase.
        if (Flag(P::RopeInCliff)) Tools::FadeOutSprite(Mine::Rope);
        SetFlag(P::RopeInCliff, true);
        SetFlag(P::DeadBodyCliff, true);
        SoundsManager::PlayEffect(SoundFx::BodyFall1);
        Tools::FadeInSprite(Common::DeadBody, PrefsKeys::SceneElements);
        Tools::SetObjectActive(kBodySpot, PrefsKeys::Spotlights);
    } else {
        CombinationFailed();
    }
}
