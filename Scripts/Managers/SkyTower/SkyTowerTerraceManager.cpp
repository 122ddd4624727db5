/*
 * Runs the terrace, where the wrench is taken off the risen balloons, used to break the winch and
 * hung back before the player leaves. WrenchBalloons says where the wrench is and decides which
 * sprite, shadow and spot are shown; PickUpWrench and HangWrench are mirror images that keep all
 * of these in step. The body in its wheelchair can also be thrown from here through ThrowBody,
 * after which the way out ends the mission.
 */
#include "Scripts/Managers/SkyTower/SkyTowerTerraceManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SkyTowerTerraceManager);

namespace {

using P = PrefsKeysSkyTower;
constexpr const char* kShadow = "BalloonsShadow";
constexpr const char* kShadowWrench = "BalloonsShadowWrench";
constexpr const char* kBalloonsSpot = "BalloonsSpot";
constexpr const char* kWrenchSpot = "WrenchSpot";

}  // namespace

void SkyTowerTerraceManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<SkyTowerRoom>();
    t.Operation("ClickBalloons", &SkyTowerTerraceManager::ClickBalloons);
    t.Operation("ClickWinch", &SkyTowerTerraceManager::ClickWinch);
    t.Operation("GoToBathroom", &SkyTowerTerraceManager::GoToBathroom);
}

void SkyTowerTerraceManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
    StartLoop(MusicFx::LoopWind1);
}

void SkyTowerTerraceManager::RestoreSceneState() {
    // StringBalloons is not asked: the balloons fly up only when both items are tied, and only the
    // wrench can be taken off up here.
    const bool up = Flag(P::BalloonsTerrace), w = Flag(P::WrenchBalloons);
    // With the balloons down, both shadows, both sprites and everything clickable around them
    // disappear.
    if (!up) {
        for (const char* name : {kShadow, kShadowWrench, SkyTower::BalloonsWrench, SkyTower::BalloonsString})
            Tools::InitSpriteFadedOut(name);
        Deactivate(kWrenchSpot);
        Deactivate(kBalloonsSpot);
        Deactivate("Items/Wrench");
    } else if (w) {
        Tools::InitSpriteFadedOut(kShadow);
        Tools::InitSpriteFadedOut(SkyTower::BalloonsString);
    } else {
        Tools::InitSpriteFadedOut(kShadowWrench);
        Tools::InitSpriteFadedOut(SkyTower::BalloonsWrench);
        Deactivate(kWrenchSpot);
        Deactivate("Items/Wrench");
    }
    if (!Flag(PrefsKeys::Success)) {
        Tools::InitSpriteFadedOut("WinchDestroyed");
        // Hides the opposite state: a broken winch hides WinchOk and leaves WinchBroken. After
        // Success both go, along with the cable, and WinchDestroyed stays.
        Tools::InitSpriteFadedOut(Flag(P::WinchBroken) ? "WinchOk" : "WinchBroken");
    } else {
        for (const char* name : {"WinchOk", "Cable", "WinchBroken"}) Tools::InitSpriteFadedOut(name);
        Deactivate("SceneElements/Winch");
    }
}

void SkyTowerTerraceManager::ClickBalloons() {
    // While the wrench is being hung back, a click would otherwise take it off again in the middle
    // of the fades, as its flag is already set.
    if (returningWrench) return;
    if (Flag(P::WrenchBalloons)) return PickUpWrench();
    Shout("terrace.hit.balloons.string");
}

void SkyTowerTerraceManager::ClickWinch() { Shout(Flag(P::WinchBroken) ? "terrace.hit.winch.broken" : "terrace.hit.winch.ok"); }

// The flag changes only once the briefcase took the wrench.
void SkyTowerTerraceManager::PickUpWrench() {
    if (!HUD::Instance()->AddItem(SkyTower::Wrench, true, true, false)) return;
    SetFlag(P::WrenchBalloons, false);
    FadeInOut(SkyTower::BalloonsString, SkyTower::BalloonsWrench, PrefsKeys::SceneElements);
    Deactivate(kWrenchSpot);
    Deactivate("Items/Wrench");
    FadeInOut(kShadow, kShadowWrench, PrefsKeys::SceneElements);
}

// Undoes PickUpWrench step by step: flag, sprites, shadows, spot and item. Any change to one of
// the two needs its counterpart in the other.
void SkyTowerTerraceManager::HangWrench() {
    returningWrench = true;
    SoundsManager::PlayEffect(SoundFx::Textile2);
    FadeInOut(SkyTower::BalloonsWrench, SkyTower::BalloonsString, PrefsKeys::SceneElements);
    SetFlag(P::WrenchBalloons, true);
    HUD::Instance()->RemoveItem(SkyTower::Wrench);
    // Of the fades started here, the end of this one lets the balloons be clicked again.
    Tools::FadeInSprite(kShadowWrench, PrefsKeys::SceneElements, Engine::BindTo(this, [this] { returningWrench = false; }));
    Tools::FadeOutSprite(kShadow);
    Tools::SetObjectActive(kWrenchSpot, PrefsKeys::Spotlights);
    Tools::SetObjectActive(SkyTower::Wrench, PrefsKeys::Items);
}

// The wrench is not used up. It stays in the briefcase, and GoToBathroom holds the player here
// until it hangs on the balloons again.
void SkyTowerTerraceManager::BreakWinch() {
    if (Flag(P::WinchBroken)) return Shout("broken.winch.part.of.cover");
    SoundsManager::PlayEffect(SoundFx::Wrench);
    Tools::AddProgressPref(P::WinchBroken, 2.0f);
    FadeInOut("WinchBroken", "WinchOk", PrefsKeys::SceneElements);
    SetFlag(P::WinchBroken, true);
}

void SkyTowerTerraceManager::GoToBathroom() {
    // ThrowRoutine sets this flag at its start for a throw from the terrace. It is asked before
    // the wrench, so a wrench in hand does not keep the mission from ending.
    if (Flag(P::DeadBodyThrown)) return GameController::Instance()->FinishMission();
    if (Held(SkyTower::Wrench)) return Shout("put.wrench.back.on.balloons");
    // Stopped only on the path that really leaves, so a refusal keeps the wind blowing.
    StopLoop(MusicFx::LoopWind1);
    LoadScene(Scenes::SkyTowerBathroom, SoundFx::FootstepsMetal);
}

void SkyTowerTerraceManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    if (item == SkyTower::Wrench && target == SkyTower::Winch) return BreakWinch();
    if (item == SkyTower::Wrench && target == SkyTower::BalloonsString) return HangWrench();
    if (item == SkyTower::WheelchairBodyGlasses && target == SkyTower::City) {
        // The result can be ignored: on a full briefcase Swap has already told the player, and
        // CombinationFailed would add a second message.
        ThrowBody(1.0f, true);
        return;
    }
    CombinationFailed();
}
