/*
 * Runs the basement scene, where heating the house takes two steps in a fixed order: a log sets
 * OvenWood, then matches set OvenOn, open the valves and move the gauges. RestoreSceneState shows
 * the result again on a later visit. After the win the same stove can be put out with a click,
 * which earns return progress that relighting takes away again.
 */
#include "Scripts/Managers/Mansion/MansionBasementManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Mansion.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Mansion/MansionState.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MansionBasementManager);

namespace {

using Keys = PrefsKeysMansion;
using S = MansionState;

constexpr const char* kFire = "StoveOn";

}  // namespace

void MansionBasementManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("needles", &MansionBasementManager::needles);
    t.Operation("ClickStairs", &MansionBasementManager::ClickStairs);
    t.Operation("ClickStove", &MansionBasementManager::ClickStove);
    t.Operation("PickUpGasMask", &MansionBasementManager::PickUpGasMask);
    t.Operation("PickUpNeedle", &MansionBasementManager::PickUpNeedle);
    t.Operation("PickUpWoolBall", &MansionBasementManager::PickUpWoolBall);
}

void MansionBasementManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
}

void MansionBasementManager::RestoreSceneState() {
    for (const char* item : {Mansion::GasMask, Mansion::Needle, Mansion::WoolBall})
        if (S::Held(item)) HideItem(item);
    // The fire sprite is expected to be visible in the scene as it loads, so a burning stove needs
    // only its gauges set and a cold one has the fire hidden.
    if (S::Flag(Keys::OvenOn))
        S::SetGauges(needles, 0.0f);
    else
        Tools::InitSpriteFadedOut(kFire);
}

void MansionBasementManager::ClickStairs() { LoadScene(Scenes::MansionStairs, SoundFx::WoodDoorClose); }

// After the win the stove is put out (a clean-up extra); a cold one still opens its close-up.
void MansionBasementManager::ClickStove() {
    // Two ways lead to the close-up: the game is not won, or the fire is out. With both flags set
    // the click falls through and puts the fire out, so the next click opens the close-up again.
    if (!S::Flag(PrefsKeys::Success) || !S::Flag(Keys::OvenOn)) return LoadScene(Scenes::MansionStove);
    S::SetFlag(Keys::OvenOn, false);
    Tools::AddReturnProgressPref(Keys::OvenOn);
    Tools::FadeOutSprite(kFire, 0.5f);
    SoundsManager::PlayEffect(SoundFx::GasOff);
}

void MansionBasementManager::PickUpGasMask() { PickUpItem(Mansion::GasMask, true); }

void MansionBasementManager::PickUpNeedle() { PickUpItem(Mansion::Needle, true); }

void MansionBasementManager::PickUpWoolBall() { PickUpItem(Mansion::WoolBall, false); }

// Refuses a burning stove first and an empty one second, so nothing changes unless wood is in and
// the fire is out.
void MansionBasementManager::LightStove() {
    if (S::Flag(Keys::OvenOn)) return S::Shout("oven.already.on");
    if (!S::Flag(Keys::OvenWood)) return S::Shout("nothing.inside.to.ignite");
    S::SetProgressFlag(Keys::OvenOn, 1.0f);
    Tools::FadeInSprite(kFire, Mansion::Stove);
    SoundsManager::PlayEffect(SoundFx::Matches);
    // Cancels the credit ClickStove gives for putting the fire out, so the two calls have to use
    // the same key.
    Tools::RemoveReturnProgressPref(Keys::OvenOn);
    // Pipes count from 1, giving keys for 1, 2, 3 and 4. Lighting overwrites whatever the valve
    // flags held, and does so before the gauges are set.
    for (int pipe = 1; pipe <= 4; ++pipe) S::SetFlag(S::ValveKey(pipe), true);
    S::SetGauges(needles, 1.0f);
}

void MansionBasementManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    if (PutBackAfterWin(item1, {Mansion::GasMask, Mansion::WoolBall, Mansion::Needle})) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    // The log is used up here, so OvenWood takes over as its record; the backyard reads that flag
    // to refuse another log.
    if (is(Mansion::Log, Mansion::Stove)) {
        HUD::Instance()->RemoveItem(Mansion::Log);
        S::SetFlag(Keys::OvenWood, true);
        S::Shout("wood.in.stove");
        SoundsManager::PlayEffect(SoundFx::Wood);
        Tools::AddProgressPref(Keys::OvenWood, 1.0f);
    } else if (is(Mansion::Matches, Mansion::Stove)) {
        LightStove();
    } else if (is(Mansion::GasMask, Mansion::WashingMachine)) {
        // Before the win the mask stays with the player, unlike the needle and the wool ball
        // below, which may go back on the shelves at any time.
        if (S::Flag(PrefsKeys::Success))
            ReturnItem(Mansion::GasMask, true);
        else
            S::Shout("might.need.mask");
    } else if (is(Mansion::Needle, Mansion::BasementShelves)) {
        ReturnItem(Mansion::Needle, true);
    } else if (is(Mansion::WoolBall, Mansion::BasementShelves)) {
        ReturnItem(Mansion::WoolBall, true);
    } else {
        CombinationFailed();
    }
}
