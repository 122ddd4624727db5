/*
 * Keeps the laser corridor in step with two flags, LasersDusted and LasersBlocked, which decide
 * the beam sprites that show. DoCombination sets them in that order, extinguisher before taped
 * mirror; ClickMirror clears both together after the win; RestoreSceneState rebuilds the same
 * picture from them. A change to what one of these three shows must therefore be matched in the
 * others.
 */
#include "Scripts/Managers/Bank/BankLaserManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Bank.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysBank.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(BankLaserManager);

namespace {
using Keys = PrefsKeysBank;
constexpr const char* kOut = "BeamsOut";
constexpr const char* kOn = "BeamsOn";
constexpr const char* kOff = "BeamsOff";
constexpr const char* kBlocked = "BeamsBloqued";
constexpr const char* kMirrorSpot = "MirrorSpot";
}  // namespace

void BankLaserManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BankBaseManager>();
    t.Operation("ClickLasers", &BankLaserManager::ClickLasers);
    t.Operation("ToAnteroom", &BankLaserManager::ToAnteroom);
    t.Operation("Back", &BankLaserManager::Back);
    t.Operation("ClickMirror", &BankLaserManager::ClickMirror);
    t.Operation("MirrorTaken", &BankLaserManager::MirrorTaken);
}

void BankLaserManager::RestoreSceneState() {
    // The picture is made by elimination: a beam sprite not faded out here stays visible. With
    // LasersDusted set and LasersBlocked clear, BeamsOut, BeamsOff and BeamsBloqued go and BeamsOn
    // is left; with both set, BeamsOn and BeamsOut go and the other two are left.
    Tools::InitSpriteFadedOut(Flag(Keys::LasersDusted) ? kOut : kOn);
    if (Flag(Keys::LasersBlocked)) {
        Tools::InitSpriteFadedOut(kOn);
        Tools::InitSpriteFadedOut(kOut);
    } else {
        Tools::InitSpriteFadedOut(kOff);
        Tools::InitSpriteFadedOut(kBlocked);
        SetActive(kMirrorSpot, PrefsKeys::Spotlights, false);
        SetActive(Bank::CarMirror, PrefsKeys::SceneElements, false);
    }
}

// Once the mission is won the way on stays open whatever became of the mirror, so that taking it
// back never shuts the player out of the inner rooms.
void BankLaserManager::ClickLasers() {
    if (Flag(Keys::LasersBlocked) || Flag(PrefsKeys::Success)) return ToAnteroom();
    Shout(Flag(Keys::LasersDusted) ? "hit.lasers.dusted" : "hit.lasers.hidden");
}

void BankLaserManager::ToAnteroom() { Tools::LoadScene(Scenes::BankAnteroom, SoundFx::Footsteps); }
void BankLaserManager::Back() { Tools::LoadScene(Scenes::BankCashier, SoundFx::Footsteps); }

void BankLaserManager::ClickMirror() {
    if (!Flag(PrefsKeys::Success)) return Shout("hit.laser.mirror");
    // A tap during the fade is dropped here, before AddItem could be asked for the mirror a second
    // time.
    if (BriefcaseFull() || fading) return;
    // Nothing has changed yet when AddItem refuses, so the mirror stays mounted and both flags
    // keep their values.
    if (!HUD::Instance()->AddItem(Bank::CarMirror, true, true, false)) return;
    // Set only after AddItem has succeeded, and cleared by MirrorTaken, the callback of the
    // BeamsOut fade below.
    fading = true;
    // Both flags go, so that the next RestoreSceneState leaves BeamsOut showing, the same sprite
    // that is faded in below.
    SetFlag(Keys::LasersDusted, false);
    SetFlag(Keys::LasersBlocked, false);
    for (const char* beams : {kBlocked, kOn, kOff}) Tools::FadeOutSprite(beams);
    SetActive(kMirrorSpot, PrefsKeys::Spotlights, false);
    SetActive(Bank::CarMirror, PrefsKeys::SceneElements, false);
    Tools::FadeInSprite(kOut, PrefsKeys::SceneElements, Engine::Bind(this, &BankLaserManager::MirrorTaken));
}

void BankLaserManager::MirrorTaken() { fading = false; }

void BankLaserManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    using B = Bank;
    RunRules(item1->itemName, item2->gameObject()->name(), {
        {{B::Lime}, {B::Lasers}, Saying("use.lime.on.lasers")},
        {{B::FireExtinguisher}, {B::Lasers}, [] {
             if (Flag(Keys::LasersDusted)) return Shout("already.see.lasers");
             SoundsManager::PlayEffect(SoundFx::FireExtinguisher);
             SetProgressFlag(Keys::LasersDusted, 1.0f);
             Tools::FadeInSprite(kOn, PrefsKeys::SceneElements);
             Tools::FadeOutSprite(kOut);
         }},
        {{B::WhitePowder}, {B::Lasers}, Saying("use.powder.on.lasers")},
        {{B::CarMirror}, {B::Lasers}, Saying("use.mirror.on.lasers")},
        {{B::CarMirrorTaped}, {B::Lasers}, [] {
             // The beams must have been dusted first, and a mirror already in place ends the rule
             // early, so removing the item and recording the progress happen once per mounting.
             if (!Flag(Keys::LasersDusted)) return Shout("cant.see.lasers");
             if (Flag(Keys::LasersBlocked)) return Shout("comment.on.laser.deflected");
             Shout("comment.on.laser.deflected");
             HUD::Instance()->RemoveItem(B::CarMirrorTaped);
             SoundsManager::PlayEffect(SoundFx::MetalMechanism1);
             SetProgressFlag(Keys::LasersBlocked, 1.0f);
             Tools::FadeOutSprite(kOn);
             Tools::FadeInSprite(kOff, PrefsKeys::SceneElements);
             Tools::FadeInSprite(kBlocked, PrefsKeys::SceneElements);
             SetActive(kMirrorSpot, PrefsKeys::Spotlights, true);
             Tools::FadeInSprite(B::CarMirror, PrefsKeys::SceneElements);
         }},
    });
}
