/*
 * Runs the park entrance, where the ranger is either alive and guarding the side road or dead with
 * the road open. RangerKilled holds that choice: RestoreSceneState draws the scene from it,
 * ClickSideRoad obeys it, and KillRanger sets it while making the same changes on screen. The Lost
 * flag lays the police scene over this through CheckLost, and both exits ask FinishIfLost before
 * they load another scene. Success changes the item rules, so that the plate can be put back and
 * the ranger can no longer be killed.
 */
#include "Scripts/Managers/NationalPark/NationalParkEntranceManager.h"

#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(NationalParkEntranceManager);

namespace {
using P = PrefsKeysNationalPark;
constexpr const char* kDeadRanger = "DeadRanger";
constexpr const char* kRangerSpot = "ParkRangerSpot";
}  // namespace

void NationalParkEntranceManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<NationalParkBaseManager>();
    t.Field("ranger", &NationalParkEntranceManager::ranger);
    t.Operation("ClickRanger", &NationalParkEntranceManager::ClickRanger);
    t.Operation("ShowRangerOptions", &NationalParkEntranceManager::ShowRangerOptions);
    t.Operation("ExitRangerConversation", &NationalParkEntranceManager::ExitRangerConversation);
    t.Operation("PickUpPlate", &NationalParkEntranceManager::PickUpPlate);
    t.Operation("ClickSideRoad", &NationalParkEntranceManager::ClickSideRoad);
    t.Operation("GoToEntrance", &NationalParkEntranceManager::GoToEntrance);
    t.Operation("Back", &NationalParkEntranceManager::Back);
    t.Operation("CheckLost", &NationalParkEntranceManager::CheckLost);
}

void NationalParkEntranceManager::RestoreSceneState() {
    // Holding the paddle hides the plate as well, so the plate cannot be taken a second time while
    // either is held.
    if (HeldAny({NationalPark::Plate, NationalPark::Paddle})) HideItem(NationalPark::Plate);
    // The live ranger and the dead one exclude each other. Both the picture and the clickable spot
    // of the unused one must go, or the player could click somebody who is not there.
    if (Flag(P::RangerKilled)) {
        Tools::SetObjectInactive(kRangerSpot);
        if (ranger) ranger->gameObject()->SetActive(false);
    } else {
        Tools::InitSpriteFadedOut(kDeadRanger);
        Tools::SetObjectInactive(std::string(kDeadRanger) + PrefsKeys::Spot);
    }
    CheckLost();
    // The state needs its skeleton before it is handed to WatchCharacter.
    rangerState_.skeleton = ranger;
    WatchCharacter(rangerState_);
}

void NationalParkEntranceManager::CheckLost() {
    // After a loss the ranger is hidden even if he is alive, which leaves the place to the police.
    if (Flag(PrefsKeys::Lost) && ranger) ranger->gameObject()->SetActive(false);
    // The qualified name is required: this class's own CheckLost takes no arguments and hides the
    // inherited one.
    BaseManager::CheckLost({{"Cop", 1.0f, false}, {"Tape", 1.0f, true}, {"Evidence", 1.0f, false}});
}

void NationalParkEntranceManager::Update() { UpdateCharacter(rangerState_, Engine::Time::deltaTime()); }

void NationalParkEntranceManager::ClickRanger() {
    ShowDialog("hit.ranger");
}

void NationalParkEntranceManager::ShowRangerOptions() {
    ShowOptions("show.ranger.options");
}

void NationalParkEntranceManager::ExitRangerConversation() {
    // Ends the talk animation on track 1.
    if (Engine::SkeletonAnimation* skeleton = ranger.Get()) skeleton->SetAnimation(1, "talk-stop", false);
}

// The marker goes with the plate, as a restore of the room shows it.
void NationalParkEntranceManager::PickUpPlate() { PickUpItem(NationalPark::Plate, true); }

void NationalParkEntranceManager::ClickSideRoad() {
    if (Flag(P::RangerKilled)) {
        // The side road is the way out of the mission, and it opens once the ranger is dead.
        GameController::Instance()->FinishMission();
    } else if (DialogController* dialog = HUD::Instance()->dialogController.Get()) {
        dialog->ShowDialog("ranger.road.forbidden");
    }
}

void NationalParkEntranceManager::GoToEntrance() {
    // A true result from FinishIfLost means the mission is being ended, so no scene may be loaded
    // on top of it. Back follows the same rule.
    if (!FinishIfLost()) Tools::LoadScene(Scenes::NationalParkBathroom, SoundFx::FootstepsSnow);
}

void NationalParkEntranceManager::Back() {
    if (!FinishIfLost()) Tools::LoadScene(Scenes::NationalParkRiver, SoundFx::FootstepsSnow);
}

void NationalParkEntranceManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const bool won = Flag(PrefsKeys::Success);
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    // After a win the plate goes back whatever it is used on; before that it has to be used on the
    // road entrance.
    if ((won && item1->itemName == NationalPark::Plate) || is(NationalPark::RoadEntrance, NationalPark::Plate)) {
        ReturnItem(NationalPark::Plate, true);
    } else if (is(NationalPark::Machete, NationalPark::Bamboo)) {
        Shout("ranger.right.there");
    } else if (is(NationalPark::Machete, NationalPark::ParkRanger) || is(NationalPark::SwissArmyKnife, NationalPark::ParkRanger) ||
               is(NationalPark::Rake, NationalPark::ParkRanger)) {
        // A kill records a loss, so it is refused once the mission is won. With Success unset, the
        // machete, the knife and the rake all lead to KillRanger.
        if (won)
            Shout("do.not.kill");
        else
            KillRanger();
    } else {
        CombinationFailed();
    }
}

// Swaps the live ranger for the dead one as RestoreSceneState would show it, but with fades. His
// spot goes off at once, so he cannot be used as a target while he fades out over 0.35 s.
void NationalParkEntranceManager::KillRanger() {
    Tools::FadeInSprite(kDeadRanger, "People");
    if (Engine::SkeletonAnimation* skeleton = ranger.Get()) Tools::FadeOutSkeleton(skeleton, 0.35f, NationalPark::ParkRanger, {});
    Tools::SetObjectInactive(kRangerSpot);
    // Opens the side road and makes later restores show the body.
    SetFlag(P::RangerKilled, true);
    RecordLoss(6, true);
    Tools::SetObjectActive(std::string(kDeadRanger) + PrefsKeys::Spot, PrefsKeys::Spotlights);
    Shout("use.machete.on.ranger");
    SoundsManager::PlayEffect(SoundFx::KnifeHit);
    SoundsManager::PlayEffect(SoundFx::ManHurt);
    RecordKill("Ranger");
}
