/*
 * Runs the foot of the beach cliff, where the body can be tied to the hanging rope and the player
 * can climb. The rope and the tied body take each other's place: TieBody and PickUpDeadBody swap
 * sprites and spots and keep DeadBodyTiedUp in step, and RestoreSceneState rebuilds the same
 * picture from the flags. A tap on the cliff ends in ClickRope when the rope can be climbed.
 */
#include "Scripts/Managers/Mine/MineBeachCliffManager.h"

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

ENGINE_REGISTER_COMPONENT(MineBeachCliffManager);

namespace {
using P = PrefsKeysMine;
}  // namespace

void MineBeachCliffManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<MineBaseManager>();
    t.Operation("TieBody", &MineBeachCliffManager::TieBody);
    t.Operation("PickUpDeadBody", &MineBeachCliffManager::PickUpDeadBody);
    t.Operation("ClickRope", &MineBeachCliffManager::ClickRope);
    t.Operation("ClickCliff", &MineBeachCliffManager::ClickCliff);
    t.Operation("Back", &MineBeachCliffManager::Back);
}

void MineBeachCliffManager::StartUp() {
    MineBaseManager::StartUp();
    LevelBeachAmbience(0.6f);
    RestoreSceneState();
}

void MineBeachCliffManager::RestoreSceneState() {
    // The tied body hangs on the rope and hides it, as its tying does.
    if (Flag(P::DeadBodyCliff) || !Flag(P::RopeInCliff) || Flag(P::DeadBodyTiedUp)) HideItem(Mine::Rope);
    // With RopeInCliff set and the other two flags clear only the rope shows; once DeadBodyTiedUp
    // is set only the body does.
    if (!Flag(P::DeadBodyTiedUp)) HideItem(Common::DeadBody);
}

void MineBeachCliffManager::TieBody() {
    // Holds off ClickRope until the fade ends, since the rope is still partly visible and could be
    // tapped while the body is being tied.
    tying = true;
    HUD::Instance()->RemoveItem(Common::DeadBody);
    Tools::FadeOutSprite(Mine::Rope, General::FadeSpeed, Engine::BindTo(this, [this] { tying = false; }));
    Tools::SetObjectInactive("RopeSpot");
    Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
    Tools::SetObjectActive("DeadBodySpot", PrefsKeys::Spotlights);
    PlayBodyFall();
    // The body has left the briefcase, so this flag is now what keeps BodyInTrunk from placing it
    // in the trunk.
    SetProgressFlag(P::DeadBodyTiedUp, 1.0f);
}

void MineBeachCliffManager::PickUpDeadBody() {
    // The briefcase first: a refused body stays tied.
    if (!PickUpItem(Common::DeadBody, true, true)) return;
    Tools::FadeInSprite(Mine::Rope, PrefsKeys::Items);
    Tools::SetObjectActive("RopeSpot", PrefsKeys::Spotlights);
    // Cleared after the pickup has succeeded, when holding the body takes over as the record of
    // where it is.
    SetFlag(P::DeadBodyTiedUp, false);
}

void MineBeachCliffManager::ClickRope() {
    if (tying) return;
    if (!Held(Mine::Map)) {
        Shout("need.map");
        return;
    }
    // Nobody climbs a rope carrying a body: it goes up tied to the rope.
    if (Held(Common::DeadBody)) {
        Shout("cant.go.up.with.body");
        return;
    }
    LoadSceneArriving(Scenes::MineCliff, SoundFx::None, [] { Tools::SetPrefInt(P::CurrentNode, 19); });
}

void MineBeachCliffManager::ClickCliff() {
    // With no rope, or with the body already on top, there is nothing to do here. The body is
    // checked before ClickRope is called, so a player with a body and no map hears about the body
    // here but about the map when tapping the rope itself.
    if (!Flag(P::RopeInCliff) || Flag(P::DeadBodyCliff))
        Shout("beach.cliff.hit.empty");
    else if (Held(Common::DeadBody))
        Shout("cant.go.up.with.body");
    else
        ClickRope();
}

void MineBeachCliffManager::Back() { Tools::LoadScene(Scenes::MineBeach, SoundFx::FootstepsSnow); }

void MineBeachCliffManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Common::DeadBody, Mine::BeachCliff)) {
        if (Flag(P::RopeInCliff))
            TieBody();
        else
            Shout("need.something.bring.up");
    } else if (is(Mine::Rope, Common::DeadBody) && Held(Common::DeadBody) && Flag(P::RopeInCliff)) {
        // Rope and body make a pair only while the body is held and the rope hangs. Otherwise, as
        // when the body is already tied, the pair ends in CombinationFailed.
        TieBody();
    } else if (is(Mine::Rope, Mine::BeachCliff)) {
        Shout("do.from.top");
    } else {
        CombinationFailed();
    }
}
