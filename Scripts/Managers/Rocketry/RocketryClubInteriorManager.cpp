/*
 * Lets the player join the cargo and the rocket into one carried item, CargoRocket, and answers
 * other drops with a message or by returning the item. While CargoRocket is held, the street exit
 * is barred and the test site is the way on. Entrance also decides from the ladder's whereabouts
 * whether the player can climb down.
 */
#include "Scripts/Managers/Rocketry/RocketryClubInteriorManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryClubInteriorManager);

void RocketryClubInteriorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Operation("PickUpWrench", &RocketryClubInteriorManager::PickUpWrench);
    t.Operation("PickUpCargo", &RocketryClubInteriorManager::PickUpCargo);
    t.Operation("ClickDoorEntrance", &RocketryClubInteriorManager::ClickDoorEntrance);
    t.Operation("ClickRocket", &RocketryClubInteriorManager::ClickRocket);
    t.Operation("Entrance", &RocketryClubInteriorManager::Entrance);
    t.Operation("TestSite", &RocketryClubInteriorManager::TestSite);
}

void RocketryClubInteriorManager::RestoreSceneState() {
    // A held CargoRocket already contains the cargo, so that is passed along as a further reason
    // for the cargo to be gone.
    HideIfGone(R::Cargo, Held(R::CargoRocket));
    HideIfGone(R::Wrench);
    // The rocket is missing from the workshop in three cases: it has flown, it stands at the test
    // site, or the player carries it.
    if (Flag(Keys::BodyInSpace) || Flag(Keys::RocketInPosition) || Held(R::CargoRocket)) HideItem(R::Rocket);
}

void RocketryClubInteriorManager::AfterRestore() {
    Tools::ShoutOnlyOnce(Keys::EnterClubLadderShout, "pick.ladder.no.suspicion");
}

void RocketryClubInteriorManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    // Runs ahead of the chain, so after a success the cargo can no longer reach LoadRocket.
    if (Flag(PrefsKeys::Success) && (item == R::Cargo || item == R::Wrench)) return ReturnItem(item, true);
    RunChain(GetCombination(item1, item2), {
        {R::Rocket, R::Cargo, [this] { LoadRocket(); }},
        {R::Rocket, R::Wrench, [this] { ReturnItem(R::Wrench, true); }},
        {R::ClubFloor, R::Wrench, [this] { ReturnItem(R::Wrench, true); }},
        {R::ClubFloor, R::Cargo, [this] { ReturnItem(R::Cargo, true); }},
        {R::ClubFloor, R::CargoRocket, [] { Shout("take.rocket.outside"); }},
        {R::ClubDoor, R::Keys, [] { Shout("use.keys.on.club.door"); }},
        {R::Rocket, R::Band, [] { Shout("take.rocket.outside"); }},
        {R::Rocket, R::NOS, [] { Shout("take.rocket.outside"); }},
        {R::Rocket, R::Ladder, [] { Shout("take.rocket.outside"); }},
        {R::Rocket, Common::DeadBody, [] { Shout("take.rocket.outside"); }},
    });
}

// The cargo leaves the briefcase before CargoRocket enters, so the two are not held together. The
// rocket's spot is a separate object and is switched off at once, while the sprite still fades.
void RocketryClubInteriorManager::LoadRocket() {
    HUD::Instance()->RemoveItem(R::Cargo);
    HUD::Instance()->AddItem(R::CargoRocket, true, true, true);
    Tools::FadeOutSprite(R::Rocket);
    Tools::SetObjectInactive(R::Rocket + std::string(PrefsKeys::Spot));
}

void RocketryClubInteriorManager::Entrance() {
    if (Held(R::CargoRocket)) return Shout("cant.leave.with.rocket");
    const bool atWindow = Flag(Keys::LadderUsedClub);
    // A ladder left at the test site has to be fetched first, unless one already leans at the
    // window.
    if (!atWindow && Flag(Keys::LadderUsedTestSite)) return Shout("need.ladder.to.go.down");
    // With the ladder at the window, or none in hand, nothing needs moving. A carried ladder takes
    // the path below, which sets the flag RocketryClubExteriorManager reads to show it outside.
    if (atWindow || !Held(R::Ladder)) return GoTo(Scenes::RocketryClubExterior, SoundFx::Footsteps);
    // The ladder the player climbs down by stands at the window once they are outside.
    GoTo(Scenes::RocketryClubExterior, SoundFx::Footsteps, [] {
        SetFlag(Keys::LadderUsedClub, true);
        HUD::Instance()->RemoveItem(R::Ladder);
    });
}
