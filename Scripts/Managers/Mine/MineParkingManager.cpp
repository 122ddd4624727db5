/*
 * Runs the parking, with the car, its trunk and the ways to the yard and the beach. The TrunkOpen
 * flag ties the parts together: ClickTrunk flips it, RestoreSceneState draws the lid and the body
 * from it, and DoCombination accepts the body only while it is set. Both ways out check for the
 * body, carried or left in the trunk, before they load a scene. The Mameluke is taken from the car
 * and put back there.
 */
#include "Scripts/Managers/Mine/MineParkingManager.h"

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

ENGINE_REGISTER_COMPONENT(MineParkingManager);

namespace {
using P = PrefsKeysMine;
}  // namespace

void MineParkingManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<MineBaseManager>();
    t.Operation("ClickTrunk", &MineParkingManager::ClickTrunk);
    t.Operation("ClickCar", &MineParkingManager::ClickCar);
    t.Operation("PickUpMameluke", &MineParkingManager::PickUpMameluke);
    t.Operation("PickUpDeadBody", &MineParkingManager::PickUpDeadBody);
    t.Operation("Left", &MineParkingManager::Left);
    t.Operation("ToBeach", &MineParkingManager::ToBeach);
    t.Operation("CheckLost", &MineParkingManager::CheckLost);
}

void MineParkingManager::StartUp() {
    MineBaseManager::StartUp();
    LevelBeachAmbience(0.2f);
    RestoreSceneState();
}

void MineParkingManager::RestoreSceneState() {
    // The body shows only when it lies in the trunk and the lid is up. With the body inside and
    // the lid down, true && false hides it.
    if (!(ShowBody() && Flag(P::TrunkOpen))) Tools::InitSpriteFadedOut(Common::DeadBody);
    if (Held(Mine::Mameluke)) HideItem(Mine::Mameluke);
    // P::TrunkOpen is both the pref key and the name of the open lid's sprite, so changing the
    // constant affects the two at once.
    if (!Flag(P::TrunkOpen)) Tools::InitSpriteFadedOut(P::TrunkOpen);
    CheckLost();
}

void MineParkingManager::CheckLost() {
    BaseManager::CheckLost({{"Cop1", 0.5f}, {"Cop2", 0.5f}, {"Cop3", 0.5f}, {"Tape", 1.0f, true}, {"Evidence", 1.0f}});
}

bool MineParkingManager::ShowBody() { return BodyInTrunk(); }

void MineParkingManager::ClickTrunk() {
    // Clicks are ignored while the lid fades. The lid's own fade clears the mark through opened;
    // the body's fade carries no callback. A fade without it would leave the trunk stuck.
    if (openingTrunk) return;
    openingTrunk = true;
    auto opened = Engine::BindTo(this, [this] { openingTrunk = false; });
    // The flag still holds the state before the click, so true means the lid is being closed.
    if (Flag(P::TrunkOpen)) {
        SoundsManager::PlayEffect(SoundFx::TrunkClose);
        Tools::FadeOutSprite(P::TrunkOpen, General::FadeSpeed, opened);
        if (ShowBody()) Tools::FadeOutSprite(Common::DeadBody);
        Tools::AddReturnProgressPref(P::TrunkOpen);
    } else {
        SoundsManager::PlayEffect(SoundFx::TrunkOpen);
        Tools::FadeInSprite(P::TrunkOpen, PrefsKeys::SceneElements, opened);
        if (ShowBody()) Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
        Tools::RemoveReturnProgressPref(P::TrunkOpen);
    }
    // Flipped after the branches, which need the old value, but without waiting for the fade: a
    // player who leaves halfway finds the trunk in its new state.
    SetFlag(P::TrunkOpen, !Flag(P::TrunkOpen));
}

// The first click takes the Mameluke; while it is held, the car gives only a remark.
void MineParkingManager::ClickCar() {
    if (Held(Mine::Mameluke))
        Shout("parking.hit.park");
    else
        PickUpMameluke();
}

void MineParkingManager::PickUpMameluke() { PickUpItem(Mine::Mameluke, true, true); }

void MineParkingManager::PickUpDeadBody() { PickUpItem(Common::DeadBody, true, false); }

void MineParkingManager::Left() {
    if (Held(Common::DeadBody)) {
        LoseNow(1);
        return;
    }
    // A true result means the body in the trunk has ended the mission, so no scene may be loaded
    // after it.
    if (!HasLeftBodyInTrunk()) Tools::LoadScene(Scenes::MineEntrance, SoundFx::FootstepsSnow);
}

void MineParkingManager::ToBeach() {
    // FishUsed lets the body through to the beach: held and used gives true && !true, and only the
    // trunk check remains. The way to the yard has no such exception.
    if (Held(Common::DeadBody) && !Flag(P::FishUsed)) {
        LoseNow(2);
        return;
    }
    if (!HasLeftBodyInTrunk()) Tools::LoadScene(Scenes::MineBeach, SoundFx::FootstepsSnow);
}

void MineParkingManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    const std::string& item = item1->itemName;
    // After the win, using the Mameluke on anything puts it back; before that only the car will
    // do. It stands first so that no later pair can claim the item.
    if ((item == Mine::Mameluke && Flag(PrefsKeys::Success)) || is(Mine::Mameluke, Mine::Car)) {
        ReturnItem(Mine::Mameluke, true);
    } else if (is(Mine::Camera, Mine::Beach)) {
        Shout("use.camera.beach");
    } else if (is(Mine::Map, Mine::Trashcan)) {
        // Undoes TakePhoto in the office: icon, item and return pref. Clearing PolaroidBossKilled
        // removes the map's marker, and a new photo sets it again if the boss is dead.
        HUD* hud = HUD::Instance();
        hud->DeactivateMapIcon();
        SoundsManager::PlayEffect(SoundFx::PaperFlip1);
        hud->RemoveItem(Mine::Map);
        Tools::AddReturnProgressPref(Mine::Map);
        SetFlag(P::PolaroidBossKilled, false);
    } else if (is(Common::DeadBody, Mine::Car) || is(Common::DeadBody, Mine::Trunk)) {
        // Checked before RemoveItem, so with the lid down the player keeps the body. Past this
        // point the trunk is open and the body can be shown at once.
        if (!Flag(P::TrunkOpen)) {
            Shout("trunk.closed");
            return;
        }
        HUD::Instance()->RemoveItem(Common::DeadBody);
        PlayBodyFall();
        Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
    } else {
        CombinationFailed();
    }
}
