/*
 * Runs the infirmary around two questions asked again and again: is the nurse there, and is the
 * blood in the fridge. Both are worked out from saved flags and the inventory, so the restored
 * scene, the animation and the fridge clicks agree. While she is there the fridge is refused; once
 * she has left, ClickFridge opens and closes it. If she is killed, the fridge and the way out both
 * finish the mission instead.
 */
#include "Scripts/Managers/Cruise/CruiseInfirmaryManager.h"

#include <string>

#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseInfirmaryManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr const char* kDead = "NurseDead";
constexpr const char* kShadow = "NurseShadow";
constexpr const char* kFridgeOpen = "FridgeOpen";
constexpr const char* kFridgeOver = "FridgeOver";
constexpr const char* kBloodSpot = "BloodSpot";

}  // namespace

void CruiseInfirmaryManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Field("nurse", &CruiseInfirmaryManager::nurse);
    t.Operation("ClickNurse", &CruiseInfirmaryManager::ClickNurse);
    t.Operation("ShowNurseOptions", &CruiseInfirmaryManager::ShowNurseOptions);
    t.Operation("ExitNurseConversation", &CruiseInfirmaryManager::ExitNurseConversation);
    t.Operation("ClickFridge", &CruiseInfirmaryManager::ClickFridge);
    t.Operation("PickUpBlood", &CruiseInfirmaryManager::PickUpBlood);
    t.Operation("Back", &CruiseInfirmaryManager::Back);
}

bool CruiseInfirmaryManager::NurseThere() { return !Flag(Keys::NurseKilled) && !Flag(Keys::NurseLeft); }

bool CruiseInfirmaryManager::BloodInFridge() { return !Flag(Keys::BloodUsed) && !Held(Cruise::Blood); }

void CruiseInfirmaryManager::RestoreSceneState() {
    // The sprite of the dead nurse is visible only after the kill. It is handled apart from the
    // test below, because NurseThere is also false when she has merely left.
    if (!Flag(Keys::NurseKilled)) Tools::InitSpriteFadedOut(kDead);
    if (NurseThere()) {
        nurseCharacter.skeleton = nurse;
        SetUpCharacter(nurseCharacter, 2, 1);
    } else {
        // dead or gone to the restaurant, her shadow goes with her
        RemoveCharacter(Cruise::Nurse);
        Tools::InitSpriteFadedOut(kShadow);
    }
    // A closed fridge hides its open-door sprites and the blood, wherever the bag is. An open one
    // hides the blood only if it was taken or used.
    if (!Flag(Keys::FridgeOpen)) {
        for (const char* closed : {kFridgeOpen, kFridgeOver}) Tools::InitSpriteFadedOut(closed);
        HideItem(Cruise::Blood);
    } else if (!BloodInFridge()) {
        HideItem(Cruise::Blood);
    }
}

void CruiseInfirmaryManager::Update() {
    if (NurseThere()) AnimateCharacter(nurseCharacter, Cruise::Nurse, Engine::Time::deltaTime(), true);
}

void CruiseInfirmaryManager::ClickNurse() {
    // Comes before TalkTo, so no conversation can start with her once she is dead.
    if (Flag(Keys::NurseKilled)) return Shout("comment.nurse.dead");
    TalkTo(Cruise::Nurse, "hit.nurse", "show.nurse.options");
}

void CruiseInfirmaryManager::ShowNurseOptions() {
    ShowOptions("show.nurse.options");
}

void CruiseInfirmaryManager::ExitNurseConversation() { EndConversation(nurseCharacter); }

void CruiseInfirmaryManager::ClickFridge() {
    if (Flag(Keys::NurseKilled)) return GameController::Instance()->FinishMission();
    if (NurseThere()) return Shout("nurse.right.there");
    // Drops further clicks while the door is still fading; the callback below clears the mark when
    // the fade ends.
    if (openingFridge) return;
    openingFridge = true;
    const auto opened = Engine::BindTo(this, [this] { openingFridge = false; });
    // Read once before anything changes: the branch and the stored result both rest on it. With
    // the fridge closed it is false, the door fades in and true is stored.
    const bool open = Flag(Keys::FridgeOpen);
    if (open) {
        SoundsManager::PlayEffect(SoundFx::DoorMetalClose);
        Tools::FadeOutSprite(kFridgeOpen, General::FadeSpeed, opened);
        Tools::FadeOutSprite(kFridgeOver);
        // The bag is a separate sprite, so it has to fade with the door, but only if it is still
        // inside.
        if (BloodInFridge()) Tools::FadeOutSprite(Cruise::Blood);
        // Hidden even when the bag is gone, so that nothing can be clicked behind a closed door.
        Show(kBloodSpot, false);
    } else {
        SoundsManager::PlayEffect(SoundFx::DoorMetalOpen);
        Tools::FadeInSprite(kFridgeOpen, PrefsKeys::SceneElements, opened);
        Tools::FadeInSprite(kFridgeOver, PrefsKeys::SceneElements);
        if (BloodInFridge()) {
            Tools::FadeInSprite(Cruise::Blood, PrefsKeys::Items);
            Tools::SetObjectActive(kBloodSpot, PrefsKeys::Spotlights);
        }
    }
    // Stored right away and not at the end of the fade, so a restore in between already shows the
    // door's new state.
    SetFlag(Keys::FridgeOpen, !open);
}

// A full briefcase leaves the bag in the fridge.
void CruiseInfirmaryManager::PickUpBlood() { PickUpItem(Cruise::Blood, true); }

void CruiseInfirmaryManager::Back() {
    // After the kill there is no walking out to the corridor; leaving ends the mission, as a click
    // on the fridge does.
    if (Flag(Keys::NurseKilled)) return GameController::Instance()->FinishMission();
    GoTo(Scenes::CruiseConciergeCorridor, SoundFx::WoodDoorClose);
}

void CruiseInfirmaryManager::KillNurse() {
    // A false result means that the kill does not go ahead. The line is spoken and the nurse, her
    // sprites and her flag stay as they were.
    if (!LoseByKill(nullptr, Cruise::Nurse, 3)) return Shout("mission.almost.done");
    // With no skeleton set, only this fade is skipped; the dead sprite and the flag still follow.
    if (Engine::SkeletonAnimation* s = nurse.Get()) Tools::FadeOutSkeleton(s, 0.35f, Cruise::Nurse, {});
    Show(std::string(Cruise::Nurse) + PrefsKeys::Spot, false);
    SoundsManager::PlayEffect(SoundFx::ManHurt);
    Tools::FadeInSprite(kDead, PrefsKeys::SceneElements);
    // From here on NurseThere is false, so Update stops animating her, and the next restore shows
    // the dead sprite without her shadow.
    SetFlag(Keys::NurseKilled, true);
    Tools::FadeOutSprite(kShadow);
}

void CruiseInfirmaryManager::DoCombination(GridItem* item1, Interactable* item2) {
    RunChain(GetCombination(item1, item2),
             {{Cruise::Spoon, Cruise::Nurse, [this] { KillNurse(); }},
              {Cruise::Oar, Cruise::Nurse, [] { ShowDialog("nurse.use.oar"); }},
              {Cruise::Blood, Cruise::Fridge, [] { ShowDialog("use.blood.on.fridge"); }}});
}
