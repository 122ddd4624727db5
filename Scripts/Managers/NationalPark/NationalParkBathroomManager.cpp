/*
 * Runs the room with the map, the tools, the lawn mower's wheel and the trash can.
 * RestoreSceneState removes what was already taken and shows the can open or closed by its saved
 * flag; ClickTrashcan either hands out the bottle or flips that flag. DoCombination first tries to
 * put things back once the mission has succeeded, then goes through the ordinary pairs. The map
 * item and the HUD's map icon belong together: PickUpMap turns the icon on, and ReturnMap turns it
 * off.
 */
#include "Scripts/Managers/NationalPark/NationalParkBathroomManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(NationalParkBathroomManager);

namespace {
using P = PrefsKeysNationalPark;
constexpr const char* kOpened = "TrashcanOpened";
constexpr const char* kClosed = "TrashcanClosed";
constexpr const char* kElements = "SceneElements";
}  // namespace

void NationalParkBathroomManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<NationalParkBaseManager>();
    t.Operation("PickUpMap", &NationalParkBathroomManager::PickUpMap);
    t.Operation("PickUpRake", &NationalParkBathroomManager::PickUpRake);
    t.Operation("PickUpMachete", &NationalParkBathroomManager::PickUpMachete);
    t.Operation("ClickTrashcan", &NationalParkBathroomManager::ClickTrashcan);
    t.Operation("ClickFarAway", &NationalParkBathroomManager::ClickFarAway);
    t.Operation("ClickSign", &NationalParkBathroomManager::ClickSign);
    t.Operation("GoToEntrance", &NationalParkBathroomManager::GoToEntrance);
    t.Operation("ReturnMap", &NationalParkBathroomManager::ReturnMap);
}

void NationalParkBathroomManager::RestoreSceneState() {
    // The wheel counts as taken in any of its three forms, so the loose one must not show beside a
    // cart or canoe that has it.
    if (HeldAny({NationalPark::Wheel, NationalPark::CartWheel, NationalPark::CanoeWheel}))
        Tools::InitSpriteFadedOut(NationalPark::Wheel);
    if (Held(NationalPark::Map)) HideItem(NationalPark::Map);
    // A used rake stays away even when it is no longer held.
    if (Flag(P::RakeUsed) || Held(NationalPark::Rake)) HideItem(NationalPark::Rake);
    if (Held(NationalPark::Machete)) HideItem(NationalPark::Machete);
    // Hides the sprite of the state that does not hold: with the flag set, the closed can goes.
    Tools::InitSpriteFadedOut(Flag(P::TrashcanOpened) ? kClosed : kOpened);
}

void NationalParkBathroomManager::PickUpMap() {
    // The map button follows the map only once the briefcase took it.
    if (PickUpItem(NationalPark::Map, true)) HUD::Instance()->ActivateMapIcon();
}

void NationalParkBathroomManager::PickUpRake() { PickUpItem(NationalPark::Rake, true); }

void NationalParkBathroomManager::PickUpMachete() { PickUpItem(NationalPark::Machete, true); }

// Both ways of giving back the map in DoCombination come through here, so the icon cannot outlast
// the item.
void NationalParkBathroomManager::ReturnMap() {
    HUD::Instance()->DeactivateMapIcon();
    ReturnItem(NationalPark::Map, true);
}

void NationalParkBathroomManager::ClickFarAway() {
    if (Held(NationalPark::Map))
        ShowMap();
    else
        Shout("bathroom.hit.far.away");
}

void NationalParkBathroomManager::ClickSign() { Tools::LoadScene(Scenes::NationalParkSign); }

void NationalParkBathroomManager::GoToEntrance() {
    // The canoe form alone blocks this way; the loose wheel and the cart pass.
    if (Held(NationalPark::CanoeWheel))
        Shout("canoe.guard");
    else
        LoadScene(Scenes::NationalParkEntrance, SoundFx::FootstepsSnow);
}

void NationalParkBathroomManager::ClickTrashcan() {
    if (opening) return;
    const bool open = Flag(P::TrashcanOpened);
    // An open can gives the bottle while neither Bottle nor Rattle is held, before success and
    // before the throw. The click then ends here and the can stays open; with the bottle in hand,
    // the next click closes it.
    if (open && !HeldAny({NationalPark::Bottle, NationalPark::Rattle}) && !Flag(PrefsKeys::Success) &&
        !Flag(P::BottleThrownToTrash)) {
        PickUpItem(NationalPark::Bottle, false);
        return;
    }
    // Blocks clicks until the half-second fade-out ends, or a second one would reverse the sprites
    // in the middle of their fades.
    opening = true;
    SoundsManager::PlayEffect(SoundFx::PlasticOpen);
    // `open` is the state before the click: if true, the closed sprite fades in, the open one
    // fades out and the flag becomes false.
    Tools::FadeInSprite(open ? kClosed : kOpened, kElements);
    Tools::FadeOutSprite(open ? kOpened : kClosed, true, 0.5f, Engine::BindTo(this, [this] { opening = false; }));
    // Stored at once and not at the end of the fade, so leaving halfway restores the state the can
    // was heading for.
    SetFlag(P::TrashcanOpened, !open);
}

void NationalParkBathroomManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string& item = item1->itemName;
    if (Flag(PrefsKeys::Success)) {
        // The map is handled apart from the other items because its icon has to go too. An item
        // that nothing here accepts falls through to the ordinary pairs.
        if (item == NationalPark::Map) {
            ReturnMap();
            return;
        }
        if (PutBackAfterWin(item1, {NationalPark::Wheel, NationalPark::Rake, NationalPark::Machete})) return;
    }
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(NationalPark::LawnMower, NationalPark::SwissArmyKnife)) {
        // One wheel at a time: a second is refused while any form of the first is held.
        if (HeldAny({NationalPark::Wheel, NationalPark::CartWheel, NationalPark::CanoeWheel})) {
            Shout("no.need.more.wheels");
            return;
        }
        SoundsManager::PlayEffect(SoundFx::Wrench);
        PickUpItem(NationalPark::Wheel, false);
    } else if (is(NationalPark::Wheel, NationalPark::LawnMower)) {
        ReturnItem(NationalPark::Wheel, true);
    } else if (is(NationalPark::Rake, NationalPark::Shed)) {
        ReturnItem(NationalPark::Rake, true);
    } else if (is(NationalPark::Machete, NationalPark::Wood)) {
        ReturnItem(NationalPark::Machete, true);
    } else if (is(NationalPark::Paddle, NationalPark::Shed)) {
        Shout("use.paddle.on.shed");
    } else if (is(NationalPark::Map, NationalPark::ParkSign)) {
        ReturnMap();
    } else if (is(NationalPark::Trashcan, NationalPark::Bottle)) {
        Shout("might.need.it");
    } else if (is(NationalPark::Trashcan, NationalPark::Rattle)) {
        // A closed can is reported first, whether or not the campers have left. With the can open,
        // the rattle is given up only after CampersLeft is set.
        if (!Flag(P::TrashcanOpened)) {
            Shout("trashcan.closed");
        } else if (Flag(P::CampersLeft)) {
            SoundsManager::PlayEffect(SoundFx::GlassBreak);
            HUD::Instance()->RemoveItem(NationalPark::Rattle);
            Tools::AddReturnProgressPref(NationalPark::Rattle);
            // Keeps ClickTrashcan from handing out a new bottle: with the rattle gone from the
            // briefcase, its test of held items would allow one again.
            SetFlag(P::BottleThrownToTrash, true);
        } else {
            Shout("might.need.it");
        }
    } else {
        CombinationFailed();
    }
}
