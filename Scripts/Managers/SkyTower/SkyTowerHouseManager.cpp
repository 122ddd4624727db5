/*
 * Lets the player collect the items of the house, work the drawer and put things back. What the
 * room shows follows from flags and held items: a thing is hidden once it is carried or has been
 * used. The drawer has two open pictures, with and without the wrench, and WrenchInDrawer decides
 * between them. DoCombination handles the returns, with the rules for after the win ahead of the
 * ordinary ones.
 */
#include "Scripts/Managers/SkyTower/SkyTowerHouseManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SkyTowerHouseManager);

namespace {

using P = PrefsKeysSkyTower;
constexpr const char* kDrawer = "WardrobeDrawer";
constexpr const char* kDrawerOpen = "DrawerOpen";
constexpr const char* kDrawerWrench = "DrawerOpenWrench";

}  // namespace

void SkyTowerHouseManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<SkyTowerRoom>();
    t.Operation("PickUpDeadBody", &SkyTowerHouseManager::PickUpDeadBody);
    t.Operation("PickUpTickets", &SkyTowerHouseManager::PickUpTickets);
    t.Operation("PickUpLaxative", &SkyTowerHouseManager::PickUpLaxative);
    t.Operation("PickUpHanger", &SkyTowerHouseManager::PickUpHanger);
    t.Operation("PickUpString", &SkyTowerHouseManager::PickUpString);
    t.Operation("ClickDrawer", &SkyTowerHouseManager::ClickDrawer);
    t.Operation("Exit", &SkyTowerHouseManager::Exit);
    t.Operation("CheckLost", &SkyTowerHouseManager::CheckLost);
}

void SkyTowerHouseManager::Start() {
    // The street's ambience does not play indoors.
    StopLoop(MusicFx::LoopCity);
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
}

// The wrench's place is worked out, not stored: it lies in the drawer unless it is held or
// WrenchBalloons is set. A new way to use the wrench must be added here, or the drawer will show
// it again.
bool SkyTowerHouseManager::WrenchInDrawer() { return !Flag(P::WrenchBalloons) && !Held(SkyTower::Wrench); }

void SkyTowerHouseManager::RestoreSceneState() {
    if (Flag(P::TicketsUsed) || Held(SkyTower::Tickets)) HideItem(SkyTower::Tickets);
    if (Held(SkyTower::Laxative)) HideItem(SkyTower::Laxative);
    if (Flag(P::StringBalloons) || Held(SkyTower::String)) HideItem(SkyTower::String);
    if (Held(SkyTower::Hanger)) HideItem(SkyTower::Hanger);
    // The body has left the floor if it is carried alone, sits in the wheelchair with or without
    // the glasses, or has been used for the simulation.
    if (Flag(P::DeadBodySimulated) || HeldAny({Common::DeadBody, SkyTower::WheelchairBody, SkyTower::WheelchairBodyGlasses}))
        HideItem(Common::DeadBody);
    // A closed drawer hides both open pictures; an open one hides just the wrong one. With the
    // drawer open and the wrench in hand, the picture with the wrench goes and the empty one
    // stays.
    if (!Flag(P::DrawerOpen)) {
        Tools::InitSpriteFadedOut(kDrawerWrench);
        Tools::InitSpriteFadedOut(kDrawerOpen);
    } else {
        Tools::InitSpriteFadedOut(WrenchInDrawer() ? kDrawerOpen : kDrawerWrench);
    }
    CheckLost();
}

void SkyTowerHouseManager::CheckLost() { PoliceScene({{"Cop1", 1.0f, false}, {"Tape", 1.0f, true}, {"Cop2", 1.0f, false}}); }

void SkyTowerHouseManager::PickUpDeadBody() { PickUpItem(Common::DeadBody, true); }
void SkyTowerHouseManager::PickUpTickets() { PickUpItem(SkyTower::Tickets, true); }
void SkyTowerHouseManager::PickUpLaxative() { PickUpItem(SkyTower::Laxative, true); }
void SkyTowerHouseManager::PickUpHanger() { PickUpItem(SkyTower::Hanger, true); }
void SkyTowerHouseManager::PickUpString() { PickUpItem(SkyTower::String, true); }

void SkyTowerHouseManager::PickUpWrench() {
    // If the pickup fails, the drawer keeps its picture and nothing is said.
    if (!PickUpItem(SkyTower::Wrench, false)) return;
    Shout("pick.up.wrench");
    FadeInOut(kDrawerOpen, kDrawerWrench, kDrawer);
}

// Traced before the win: the first click opens the drawer, the second takes the wrench, the third
// closes the empty drawer. After the win the wrench is not taken, so the second click closes the
// drawer with it inside.
void SkyTowerHouseManager::ClickDrawer() {
    if (opening) return;
    const bool open = Flag(P::DrawerOpen);
    if (open && WrenchInDrawer() && !Flag(PrefsKeys::Success)) {
        // The drawer stays open; only the wrench leaves it.
        PickUpWrench();
        return;
    }
    opening = true;
    auto done = Engine::BindTo(this, [this] { opening = false; });
    // This must be the picture now on display, or the one to be shown; fading the other would
    // leave the open drawer visible after closing.
    const char* sprite = WrenchInDrawer() ? kDrawerWrench : kDrawerOpen;
    if (open) {
        SoundsManager::PlayEffect(SoundFx::DrawerClose);
        Tools::FadeOutSprite(sprite, true, General::FadeSpeed, done);
    } else {
        SoundsManager::PlayEffect(SoundFx::DrawerOpen);
        Tools::FadeInSprite(sprite, kDrawer, done);
    }
    SetFlag(P::DrawerOpen, !open);
}

// The wrench goes back only into an open drawer. The two pictures change places in the reverse of
// PickUpWrench.
void SkyTowerHouseManager::ReturnWrench() {
    if (!Flag(P::DrawerOpen)) return Shout("drawer.closed");
    SoundsManager::PlayEffect(SoundFx::Wrench);
    HUD::Instance()->RemoveItem(SkyTower::Wrench);
    Tools::AddReturnProgressPref(SkyTower::Wrench);
    FadeInOut(kDrawerWrench, kDrawerOpen, kDrawer);
}

void SkyTowerHouseManager::Exit() {
    // Only the body carried by itself loses here. In the wheelchair it is a different item, so the
    // player gets out with it.
    if (Held(Common::DeadBody)) return LoseNow(1);
    LoadScene(Scenes::SkyTowerStreetHouse, SoundFx::WoodDoorOpen);
}

void SkyTowerHouseManager::LayBodyDown() {
    PlayBodyFall();
    Tools::SetObjectActive(std::string(Common::DeadBody) + PrefsKeys::Spot, PrefsKeys::Spotlights);
    Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
}

void SkyTowerHouseManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    const bool won = Flag(PrefsKeys::Success);
    if (PutBackAfterWin(item1, {SkyTower::Laxative, SkyTower::String, SkyTower::Hanger})) return;
    // After the win the wrench may be dropped on any target, while before it only the drawer or
    // the wardrobe accepts it. It has its own path because the drawer must be open and change its
    // picture.
    if (won && item == SkyTower::Wrench) return ReturnWrench();
    if ((item == SkyTower::Laxative && target == SkyTower::Plant) ||
        ((item == SkyTower::String || item == SkyTower::Hanger) && target == SkyTower::Wardrobe) ||
        (item == SkyTower::Tickets && target == SkyTower::CenterTable))
        return ReturnItem(item, true);
    if (item == Common::DeadBody && target == SkyTower::Carpet) return ReturnBodyItem(item, true);
    if (target == SkyTower::Carpet && (item == SkyTower::WheelchairBodyGlasses || item == SkyTower::WheelchairBody)) {
        // Out of the chair only when the briefcase can take what comes back.
        const std::vector<std::string> back = item == SkyTower::WheelchairBody
                                                  ? std::vector<std::string>{SkyTower::Wheelchair}
                                                  : std::vector<std::string>{SkyTower::Wheelchair, SkyTower::Sunglasses};
        // WheelchairBodyGlasses comes apart into two items, WheelchairBody into one. The body
        // appears on the floor only if Swap succeeded, and the branch ends here either way without
        // the answer for a failed combination.
        if (Swap({item}, back, false)) LayBodyDown();
        return;
    }
    if ((item == SkyTower::Wheelchair || item == SkyTower::Sunglasses) && target == Common::DeadBody)
        return Shout("should.pick.him.up.first");
    if (item == SkyTower::Wrench && (target == SkyTower::WardrobeDrawer || target == SkyTower::Wardrobe))
        return ReturnWrench();
    CombinationFailed();
}
