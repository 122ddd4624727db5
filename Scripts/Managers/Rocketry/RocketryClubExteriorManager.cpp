/*
 * Handles the club's front, where most rules turn on the ladder. LadderUsedClub is set while it
 * leans at the window: LeanLadder sets it, and ClickWindow and PickUpLadder clear it as the ladder
 * goes back to the briefcase. ToSewer and ToCity refuse to leave while it is set, so the player
 * does not walk off without it.
 */
#include "Scripts/Managers/Rocketry/RocketryClubExteriorManager.h"

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryClubExteriorManager);

namespace {

constexpr const char* kLadderShadow = "LadderShadow";
constexpr const char* kLadderSpot = "LadderSpot";
constexpr const char* kSewerOpen = "SewerOpen";
constexpr const char* kSewerClose = "SewerClose";

}  // namespace

void RocketryClubExteriorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Operation("ClickDoor", &RocketryClubExteriorManager::ClickDoor);
    t.Operation("ClickWindow", &RocketryClubExteriorManager::ClickWindow);
    t.Operation("PickUpLadder", &RocketryClubExteriorManager::PickUpLadder);
    t.Operation("ToSewer", &RocketryClubExteriorManager::ToSewer);
    t.Operation("ToCity", &RocketryClubExteriorManager::ToCity);
}

void RocketryClubExteriorManager::RestoreSceneState() {
    if (!Flag(Keys::LadderUsedClub)) {
        HideItem(R::Ladder);
        Tools::SetObjectInactive(kLadderShadow);
    }
    ShowState(Flag(Keys::SewerClubOpened), kSewerOpen, kSewerClose);
}

void RocketryClubExteriorManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    RunChain(GetCombination(item1, item2), {
        {R::Ladder, R::ClubWindow, [this] { LeanLadder(); }},
        {R::ClubDoor, R::Rod, [] { Shout("use.rod.on.club.door"); }},
        {R::ClubDoor, R::Keys, [] { Shout("use.keys.on.club.door"); }},
        {R::Sewer, R::Rod, [] { ToggleManhole(Keys::SewerClubOpened, false); }},
    });
}

// Moves the ladder from the briefcase into the scene: the stored flag and the three objects shown
// now agree with what RestoreSceneState leaves visible on the next visit.
void RocketryClubExteriorManager::LeanLadder() {
    Play(SoundFx::MetalHit);
    HUD::Instance()->RemoveItem(R::Ladder);
    SetProgressFlag(Keys::LadderUsedClub, 1.0f);
    Tools::FadeInSprite(R::Ladder, PrefsKeys::Items);
    Tools::FadeInSprite(kLadderShadow, PrefsKeys::SceneElements);
    Tools::SetObjectActive(kLadderSpot, PrefsKeys::Spotlights);
}

// The player climbs in and pulls the ladder after.
void RocketryClubExteriorManager::ClickWindow() {
    if (!Flag(Keys::LadderUsedClub)) return Shout("cant.reach");
    // Checked before the flag is cleared, or a full briefcase would leave the ladder neither at
    // the wall nor in the player's hands.
    if (BriefcaseFull()) return;
    SetFlag(Keys::LadderUsedClub, false);
    HUD::Instance()->AddItem(R::Ladder, true, false, false);
    GoThroughDoor(Scenes::RocketryClubInterior, SoundFx::FootstepsMetal, MusicFx::CityNight);
}

void RocketryClubExteriorManager::PickUpLadder() {
    if (BriefcaseFull()) return;
    SetFlag(Keys::LadderUsedClub, false);
    Tools::FadeOutSprite(kLadderShadow);
    PickUpItem(R::Ladder, true);
}

void RocketryClubExteriorManager::ToSewer() {
    if (!Flag(Keys::SewerClubOpened)) return Shout("cant.open.it");
    // Comes after the manhole test, so with a closed manhole and a leaning ladder the player hears
    // about the manhole.
    if (Flag(Keys::LadderUsedClub)) return Shout("take.ladder.with.me");
    GoThroughDoor(Scenes::RocketrySewerClub, SoundFx::FootstepsMetal, MusicFx::CityNight);
}

void RocketryClubExteriorManager::ToCity() {
    if (Flag(Keys::LadderUsedClub)) return Shout("take.ladder.with.me");
    // Carrying the body stops the walk only when LoseAtOnce returns true; otherwise the way on is
    // chosen as usual.
    if (Held(Common::DeadBody) && LoseAtOnce(5)) return;
    // Once the club's sewer has been discovered, the city is skipped and the way leads directly to
    // the street.
    if (Flag(Keys::ClubSewerDiscovered)) return GoTo(Scenes::RocketryStreet, SoundFx::Footsteps);
    // RocketryCityManager::Back reads this flag; cleared, it brings the player back here and not
    // to the street.
    SetFlag(Keys::CityBackFromFlat, false);
    GoTo(Scenes::RocketryCity, SoundFx::Footsteps);
}
