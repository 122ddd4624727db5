/*
 * Turns taps, item combinations and timed routines at the slot machine into flags, so the result
 * of a pull does not depend on the animation being watched to its end. RestoreSceneState rebuilds
 * the picture from those flags and hooks ReelsCompleted to the reels. DoCombination puts the
 * balloon and the coin in place, and ClickLever checks the flags before it starts LeverEffect.
 * That routine writes the outcome first and animates afterwards, handing a paid roll on to
 * MiddleCallback and TimePassedEnd. ReelsCompleted shares ct and loosing with them and picks the
 * stop animation.
 */
#include "Scripts/Managers/Cruise/CruiseCasinoManager.h"

#include "Engine/TrackEntry.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseCasinoManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr float kAmbienceVolume = 0.5f;
constexpr int kPaidMinutes = 30;
constexpr int kPaidHold = 3;
// Starts the looping animation and also identifies its cycles in ReelsCompleted, so the names of
// the stop animations must not contain this word or they would be counted too.
constexpr const char* kRolling = "rolling";

}  // namespace

void CruiseCasinoManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Field("slotMachine", &CruiseCasinoManager::slotMachine);
    t.Operation("ClickLever", &CruiseCasinoManager::ClickLever);
    t.Operation("ClickSlotMachine", &CruiseCasinoManager::ClickSlotMachine);
    t.Operation("ClickBalloon", &CruiseCasinoManager::ClickBalloon);
    t.Operation("PickUpMoney", &CruiseCasinoManager::PickUpMoney);
    t.Operation("PickUpCoinThread", &CruiseCasinoManager::PickUpCoinThread);
    t.Operation("Back", &CruiseCasinoManager::Back);
    // MiddleCallback reaches PlaySound through Invoke with this same string, so the two spellings
    // have to stay in step.
    t.Operation("PlaySound", &CruiseCasinoManager::PlaySound);
}

void CruiseCasinoManager::StartAmbience() { StartTrack(MusicFx::AmbientCasino, kAmbienceVolume, true); }

void CruiseCasinoManager::RestoreSceneState() {
    if (!Flag(Keys::BalloonInCamera)) Tools::InitSpriteFadedOut(Cruise::HeliumBalloonThread);
    // LeverOne is the lever at rest and LeverTwo the pulled one; LeverEffect swaps them, so a
    // fresh scene starts with the second invisible.
    Tools::InitSpriteFadedOut("LeverTwo");
    if (!Flag(Keys::MoneyInSlotMachine)) HideItem(Cruise::Money);
    if (!Flag(Keys::CoinInMachine)) HideItem(Cruise::CoinThread);
    // The reels are started as a loop with no end of their own; this subscription is what brings
    // them to a stop.
    if (Engine::SkeletonAnimation* s = slotMachine.Get())
        s->onComplete.Subscribe(Engine::BindTo(this, [this](Engine::TrackEntry& e) { ReelsCompleted(e); }));
}

// The count goes on over a restart of the reels; it starts again only once they stopped.
void CruiseCasinoManager::ReelsCompleted(Engine::TrackEntry& entry) {
    // The name is tested first, so the end of a stop animation returns without touching ct. With
    // RollsBeforeStop at 5, cycles one to four return here and the fifth goes on.
    if (entry.animationName().find(kRolling) == std::string::npos || ++ct < RollsBeforeStop) return;
    ct = 0;
    Engine::SkeletonAnimation* s = slotMachine.Get();
    if (!s) return;
    s->SetEmptyAnimation(0, 0.0f);
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSource(SoundFx::Rolling);
    // The value of loosing counts at this moment, not at the pull: a fifth cycle that ends before
    // MiddleCallback shows "stop-loose", one that ends after it shows "stop-win".
    s->SetAnimation(0, loosing ? "stop-loose" : "stop-win", false);
}

void CruiseCasinoManager::DoCombination(GridItem* item1, Interactable* item2) {
    RunChain(GetCombination(item1, item2),
             {{Cruise::DeflatedBalloon, Cruise::SecurityCamera, [] { Shout("use.defalted.balloon.on.camera"); }},
              {Cruise::HeliumBalloon, Cruise::SecurityCamera, [] { Shout("use.non.string.helium.balloon.on.camera"); }},
              {Cruise::HeliumBalloonThread, Cruise::SecurityCamera,
               [] {
                   HUD::Instance()->RemoveItem(Cruise::HeliumBalloonThread);
                   // LeverEffect reads this flag to know that the camera is blinded; the sprite is
                   // only its picture.
                   SetProgressFlag(Keys::BalloonInCamera, 1.0f);
                   Tools::FadeInSprite(Cruise::HeliumBalloonThread, PrefsKeys::SceneElements);
                   SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3});
               }},
              {Cruise::Coin, Cruise::SlotMachine, [] { Shout("gonna.lose"); }},
              {Cruise::CoinThread, Cruise::SlotMachine, [] {
                   // MoneyFound stays set after the money is picked up, so the coin is not
                   // accepted again once the machine has paid.
                   if (Flag(Keys::MoneyFound)) return Shout("no.need");
                   HUD::Instance()->RemoveItem(Cruise::CoinThread);
                   SetFlag(Keys::CoinInMachine, true);
                   SoundsManager::PlayEffect(SoundFx::MachineCoin);
                   // The name is the item's name plus the Spot suffix, so the scene object has to
                   // follow that pattern; MiddleCallback does the same for the money.
                   Tools::SetObjectActive(std::string(Cruise::CoinThread) + PrefsKeys::Spot, PrefsKeys::Spotlights);
                   Tools::FadeInSprite(Cruise::CoinThread, PrefsKeys::Items);
               }}});
}

// The lever.

void CruiseCasinoManager::ClickLever() {
    // The order picks the answer: a machine that has paid refuses first, coin or no coin, a lever
    // still moving is ignored without a word, and only then is the coin required.
    if (Flag(Keys::MoneyFound)) return Shout("slot.machine.no.need");
    if (movingLever) return;
    if (!Flag(Keys::CoinInMachine)) return Shout("machine.coin.missing");
    StartRoutine(LeverEffect());
}

// The lever goes down at once, returns after 1 second as the reels start, and the outcome follows
// at 4 seconds. The actions held here are released by TimePassedEnd on a paid pull, or at the end
// of this routine if the mission was already won; a loss finishes the mission instead.
Engine::Routine CruiseCasinoManager::LeverEffect() {
    // The camera decides at the pull: what the balloon does during the roll changes nothing.
    const bool unseen = Flag(Keys::BalloonInCamera);
    // Both flags are written before anything moves, so leaving during the roll does not lose the
    // money. PickUpMoney later clears the first; the second stays and keeps the lever shut.
    if (unseen) {
        SetFlag(Keys::MoneyInSlotMachine, true);
        SetFlag(Keys::MoneyFound, true);
    } else if (!Flag(PrefsKeys::Success)) {
        // Recorded at the pull, so no way out during the roll escapes it.
        Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.2");
        SetFlag(PrefsKeys::Lost, true);
    }
    HoldActions();
    movingLever = true;
    SoundsManager::PlayEffect(SoundFx::LeverDown);
    Tools::FadeOutSprite("LeverOne", General::FadeSpeed);
    Tools::FadeInSprite("LeverTwo", PrefsKeys::SceneElements);
    co_await Engine::WaitForSeconds(1.0f);
    Tools::FadeInSprite("LeverOne", PrefsKeys::SceneElements);
    // LeverUp clears movingLever only when this fade has ended, so taps on the lever are ignored
    // until then.
    Tools::FadeOutSprite("LeverTwo", General::FadeSpeed, Engine::Bind(this, &CruiseCasinoManager::LeverUp));
    if (Engine::SkeletonAnimation* s = slotMachine.Get()) s->SetAnimation(0, kRolling, true);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Rolling, true);
    // Every roll starts as a losing one, even with the camera blinded; MiddleCallback turns it
    // into a win.
    loosing = true;
    co_await Engine::WaitForSeconds(3.0f);
    if (unseen) {
        Shout("this.will.take.time");
        co_await Engine::WaitForSeconds(1.0f);
        ShowTimePassed(kPaidMinutes, [this] { MiddleCallback(); }, [this] { TimePassedEnd(); }, kPaidHold);
    } else if (Flag(PrefsKeys::Lost)) {
        StopTrack(MusicFx::AmbientCasino);
        GameController::Instance()->FinishMission();
    } else {
        ReleaseActions();  // won already: the camera no longer matters
    }
}

void CruiseCasinoManager::LeverUp() { movingLever = false; }

// The reels' sound belongs to the machine: it never follows the player out.
void CruiseCasinoManager::OnDestroy() {
    CruiseManager::OnDestroy();
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSource(SoundFx::Rolling);
}

void CruiseCasinoManager::MiddleCallback() {
    Invoke("PlaySound", 1.0f);
    Tools::FadeInSprite(Cruise::Money, PrefsKeys::Items, 0.0f);
    Tools::SetObjectActive(std::string(Cruise::Money) + PrefsKeys::Spot, PrefsKeys::Spotlights);
    // If the reels have already stopped on "stop-loose", this sets them turning again so that they
    // can end on "stop-win".
    if (Engine::SkeletonAnimation* s = slotMachine.Get()) s->SetAnimation(0, kRolling, true);
    loosing = false;
}

void CruiseCasinoManager::TimePassedEnd() {
    Shout("slot.machine.money.comment");
    ReleaseActions();
}

void CruiseCasinoManager::PlaySound() { SoundsManager::PlayEffect(SoundFx::Jackpot); }

// Taps: the state changes only once the briefcase took what comes off the machine.

void CruiseCasinoManager::ClickSlotMachine() { Shout("slot.machine.hit.default"); }

void CruiseCasinoManager::ClickBalloon() {
    // The balloon can be taken once the coin is in the machine or the money was found. Taking it
    // before the pull uncovers the camera, and that pull then loses unless the mission is already
    // won.
    if (!Flag(Keys::CoinInMachine) && !Flag(Keys::MoneyFound)) return Shout("leave.balloon.there");
    if (PickUpItem(Cruise::HeliumBalloonThread, true)) SetFlag(Keys::BalloonInCamera, false);
}

void CruiseCasinoManager::PickUpMoney() {
    if (PickUpItem(Cruise::Money, true)) SetFlag(Keys::MoneyInSlotMachine, false);
}

void CruiseCasinoManager::PickUpCoinThread() {
    // ClickLever needs the coin inside, so it cannot be taken back before the machine has paid.
    if (!Flag(Keys::MoneyFound)) return Shout("leave.coin.in.place");
    if (PickUpItem(Cruise::CoinThread, true)) SetFlag(Keys::CoinInMachine, false);
}

void CruiseCasinoManager::Back() {
    if (InCutScene()) return;
    GoThroughDoor(Scenes::CruiseTheatre, SoundFx::Footsteps, MusicFx::AmbientCasino);
}
