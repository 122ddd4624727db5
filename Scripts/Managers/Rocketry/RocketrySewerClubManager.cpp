/*
 * Runs the landing under the club, where boat and body are shown from flags and the way back needs
 * the boat. Back hands the boat over to the first sewer by clearing BoatInClub and setting
 * BoatOnSewer on arrival, so the two rooms share it through those flags. ToClub leaves upward and
 * sets SewerClubOpened on arrival.
 */
#include "Scripts/Managers/Rocketry/RocketrySewerClubManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketrySewerClubManager);

void RocketrySewerClubManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Operation("PickUpBody", &RocketrySewerClubManager::PickUpBody);
    t.Operation("Back", &RocketrySewerClubManager::Back);
    t.Operation("ToClub", &RocketrySewerClubManager::ToClub);
}

void RocketrySewerClubManager::RestoreSceneState() {
    // Without the boat here the body is hidden too, even if BodyOnBoat is set, because this room
    // shows it only on the boat.
    if (!Flag(Keys::ClubSewerDiscovered) || !Flag(Keys::BoatInClub)) {
        HideItem(R::Boat);
        HideItem(Common::DeadBody);
    } else if (!Flag(Keys::BodyOnBoat)) {
        HideItem(Common::DeadBody);
    }
    if (Flag(Keys::SandInSewer)) {
        Tools::SetObjectInactive("EmptyWater1");
        Tools::SetObjectInactive("EmptyWater2");
    }
}

void RocketrySewerClubManager::AfterRestore() {
    if (Flag(Keys::ClubSewerDiscovered)) Tools::ShoutOnlyOnce(Keys::ShoutClubDiscovered, "comment.sewer.club.discovered");
}

void RocketrySewerClubManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    RunChain(GetCombination(item1, item2), {
        {R::Boat, Common::DeadBody,
         [this] {
             SetFlag(Keys::BodyOnBoat, true);
             ReturnBodyItem(Common::DeadBody, false);
         }},
        {R::Boat, R::Sewer, [] { Shout("got.to.club.no.sand"); }},
        {R::Boat, R::HandPump, [] { Shout("defalte.boat.on.club.sewer"); }},
    });
}

void RocketrySewerClubManager::PickUpBody() {
    if (BriefcaseFull()) return;
    // The flag is cleared only after the pick-up has succeeded; otherwise a failed one would leave
    // the body neither held nor on the boat.
    if (!PickUpItem(Common::DeadBody, true)) return;
    SetFlag(Keys::BodyOnBoat, false);
}

void RocketrySewerClubManager::Back() {
    // A body still in hand is refused before a missing boat is.
    if (Held(Common::DeadBody) && !Flag(Keys::BodyOnBoat)) return Shout("should.put.body.on.boat");
    if (!Flag(Keys::BoatInClub)) return Shout("got.to.club.no.transportation");
    StopTrack(MusicFx::LoopSewer);
    // The boat lands in the first sewer as the player does.
    GoTo(Scenes::RocketrySewer, SoundFx::WaterEnd, [] {
        SetFlag(Keys::BoatInClub, false);
        SetFlag(Keys::BoatOnSewer, true);
    });
}

void RocketrySewerClubManager::ToClub() {
    StopTrack(MusicFx::LoopSewer);
    GoTo(Scenes::RocketryClubExterior, SoundFx::FootstepsMetal, [] { SetFlag(Keys::SewerClubOpened, true); });
}
