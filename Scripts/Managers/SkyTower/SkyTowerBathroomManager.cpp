/*
 * Runs the toilet floor: a one-time visit that holds back taps while time passes, the Mameluke to
 * take or hang back, and the ways out. ClickBathroom starts a chain that goes through
 * ShowTimedScene and the HUD's time-passed screen to TimePassedEnd. The lock is the global
 * General::ActionsInactive, and wentIn_ records that this room set it, so it must be released by
 * the end of the chain or by OnDestroy.
 */
#include "Scripts/Managers/SkyTower/SkyTowerBathroomManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SkyTowerBathroomManager);

namespace {
using P = PrefsKeysSkyTower;
}  // namespace

void SkyTowerBathroomManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<SkyTowerRoom>();
    t.Operation("PickUpMameluke", &SkyTowerBathroomManager::PickUpMameluke);
    t.Operation("ClickBathroom", &SkyTowerBathroomManager::ClickBathroom);
    t.Operation("ClickElevator", &SkyTowerBathroomManager::ClickElevator);
    t.Operation("ClickStairs", &SkyTowerBathroomManager::ClickStairs);
    // ClickBathroom schedules this step by the same string, so keep the two spellings alike.
    t.Operation("ShowTimedScene", &SkyTowerBathroomManager::ShowTimedScene);
    t.Operation("MiddleCallback", &SkyTowerBathroomManager::MiddleCallback);
    t.Operation("TimePassedEnd", &SkyTowerBathroomManager::TimePassedEnd);
}

void SkyTowerBathroomManager::Start() {
    Tools::PlayProgressTune();
    SetProgressFlag(P::BathroomDiscovered, 1.0f);
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
}

void SkyTowerBathroomManager::OnDestroy() {
    // Taps held back by the toilet come back when the room goes.
    if (wentIn_) General::ActionsInactive = false;
    SkyTowerRoom::OnDestroy();
}

void SkyTowerBathroomManager::RestoreSceneState() {
    if (Held(SkyTower::Mameluke)) HideItem(SkyTower::Mameluke);
    // The doctored water, used on the bungee platform, shuts this door; ClickBathroom then answers
    // "bathroom.used".
    if (Flag(P::DoctoredWaterUsed)) Tools::InitSpriteFadedOut("BathroomDoorOpen");
}

void SkyTowerBathroomManager::PickUpMameluke() { PickUpItem(SkyTower::Mameluke, true); }

void SkyTowerBathroomManager::ClickBathroom() {
    if (General::ActionsInactive) return;
    // Tested before the player's own visit, so with both flags set the line is "bathroom.used".
    if (Flag(P::DoctoredWaterUsed)) return Shout("bathroom.used");
    if (Flag(P::WentToBathroom)) return Shout("dont.feel.like.going");
    General::ActionsInactive = true;
    wentIn_ = true;
    Achievements::Save(Achievements::TAKE_A_DUMP);
    // Stored before the wait, so leaving halfway still counts as the one visit.
    SetFlag(P::WentToBathroom, true);
    Shout("take.a.leak");
    // Taps stay blocked through these two seconds and the time-passed screen after them.
    Invoke("ShowTimedScene", 2.0f);
}

void SkyTowerBathroomManager::ShowTimedScene() {
    HUD::Instance()->ShowTimePassed(Tools::GetString("minutes_later", {"8"}),
                                    Engine::Bind(this, &SkyTowerBathroomManager::MiddleCallback),
                                    Engine::Bind(this, &SkyTowerBathroomManager::TimePassedEnd), 3);
}

void SkyTowerBathroomManager::MiddleCallback() {
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ClickEmpty();
}

void SkyTowerBathroomManager::TimePassedEnd() {
    // Lock and marker go together; a marker left true would make OnDestroy clear a lock this room
    // no longer holds.
    General::ActionsInactive = false;
    wentIn_ = false;
    SoundsManager::PlayEffect(SoundFx::Flush);
    Shout("much.better");
}

void SkyTowerBathroomManager::ClickElevator() {
    if (General::ActionsInactive) return;
    EnterElevator(Scenes::SkyTowerBathroom);
}

void SkyTowerBathroomManager::ClickStairs() {
    if (General::ActionsInactive) return;
    LoadScene(Scenes::SkyTowerTerrace, SoundFx::FootstepsMetal);
}

void SkyTowerBathroomManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    // Before success the Mameluke must be used on its hanger; afterwards any target takes it back.
    // Other pairs end in CombinationFailed.
    if (item1->itemName == SkyTower::Mameluke &&
        (Flag(PrefsKeys::Success) || item2->gameObject()->name() == SkyTower::MamelukeHanger))
        return ReturnItem(SkyTower::Mameluke, true);
    CombinationFailed();
}
