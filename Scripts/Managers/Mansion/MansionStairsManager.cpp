/*
 * Shows the hall, decides at its doors whether the player may pass with what is carried, and plays
 * the midnight scene. Start restores the room from flags; a set ClockAnimation flag makes
 * RestoreSceneState launch Midnight, which holds the shared General::ActionsInactive through two
 * waits of a second. Taps and item use ask WaitForBells first, so nothing is taken or left in that
 * time. OnDestroy releases the hold if the room goes away before Midnight has finished.
 */
#include "Scripts/Managers/Mansion/MansionStairsManager.h"

#include <array>

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Mansion.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Mansion/MansionState.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MansionStairsManager);

namespace {

using Keys = PrefsKeysMansion;
using S = MansionState;

// The hall's dial is drawn in perspective: its marks are not 30 degrees apart.
constexpr std::array<float, 12> kFaceAngles{-20, -40, -90, -130, -160, -180, -205, -235, -270, -320, -345, 0};
constexpr float kHallMusic = 0.1f;

}  // namespace

void MansionStairsManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("wind1", &MansionStairsManager::wind1);
    t.Field("wind2", &MansionStairsManager::wind2);
    t.Field("pendulum", &MansionStairsManager::pendulum);
    t.Field("hours", &MansionStairsManager::hours);
    t.Field("minutes", &MansionStairsManager::minutes);
    t.Operation("PickUpMistletoe", &MansionStairsManager::PickUpMistletoe);
    t.Operation("PickUpInvitation", &MansionStairsManager::PickUpInvitation);
    t.Operation("ClickStairs", &MansionStairsManager::ClickStairs);
    t.Operation("ClickBasement", &MansionStairsManager::ClickBasement);
    t.Operation("ClickKitchen", &MansionStairsManager::ClickKitchen);
    t.Operation("ClickLounge", &MansionStairsManager::ClickLounge);
    t.Operation("ClickClock", &MansionStairsManager::ClickClock);
    t.Operation("ClickVentilation", &MansionStairsManager::ClickVentilation);
}

// The table starts at 1 o'clock, so the index is value - 1: a hand at 3 reads entry 2 and turns to
// -90. The value 12 and anything out of range give 0, which is also the table's last entry.
float MansionStairsManager::FaceAngle(int value) {
    return value >= 1 && value <= 11 ? kFaceAngles[static_cast<size_t>(value - 1)] : 0.0f;
}

void MansionStairsManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    Tools::AddOnceReturnProgressPref(Mansion::Invitation);
    RestoreSceneState();
    if (S::Flag(Keys::ThrowSmoke))
        S::StopPartyMusic();
    else
        S::PartyMusic(kHallMusic, true);
}

void MansionStairsManager::OnDestroy() {
    BaseManager::OnDestroy();
    // Bells cut short by leaving (the loss at midnight ends the mission at once) give the taps back.
    if (bellsRinging_) {
        // ActionsInactive is shared beyond this room, so it is cleared here only when
        // bellsRinging_ shows that Midnight set it and did not reach its end.
        bellsRinging_ = false;
        General::ActionsInactive = false;
    }
    // Emptying track 0 ends the swing, and with it the events that play Tic and Toc, before those
    // two sources are removed.
    if (Engine::SkeletonAnimation* s = pendulum.Get()) s->SetEmptyAnimation(0, 0.0f);
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        sounds->DestroyAudioSource(SoundFx::Tic);
        sounds->DestroyAudioSource(SoundFx::Toc);
    }
}

void MansionStairsManager::RestoreSceneState() {
    if (S::Held(Mansion::Invitation)) HideItem(Mansion::Invitation);
    // The mistletoe is gone from the hall once it is used, or while it is held either plain or in
    // its wool form.
    if (S::Flag(Keys::MistletoeUsed) || S::Held(Mansion::Mistletoe) || S::Held(Mansion::WoolMistletoe))
        HideItem(Mansion::Mistletoe);
    S::StartVent(wind1, wind2, Keys::VentilationStairs, "escalera-on");
    if (Engine::SkeletonAnimation* s = pendulum.Get())
        s->onEvent.Subscribe(Engine::BindTo(this, [](Engine::TrackEntry&, const Engine::SkeletonEvent& e) {
            // While the taps are held the pendulum's events are dropped, which keeps the ticking
            // out of the midnight bells.
            if (General::ActionsInactive) return;
            SoundsManager* sounds = SoundsManager::Instance();
            if (!sounds) return;
            if (e.name == "sound-tic") sounds->PlaySound(SoundFx::Tic, 0.2f);
            if (e.name == "sound-tac") sounds->PlaySound(SoundFx::Toc, 0.2f);
        }));
    if (Engine::GameObject* h = hours.Get())
        h->transform().localRotationZ = FaceAngle(Tools::GetPrefInt(Keys::ClockHour, Keys::DefaultStartHour));
    if (Engine::GameObject* m = minutes.Get())
        m->transform().localRotationZ = FaceAngle(Tools::GetPrefInt(Keys::ClockMinutes, Keys::DefaultStartMinutes));
    if (S::Flag(Keys::ClockAnimation)) {
        // Cleared before the routine starts, so that one setting of the flag gives one midnight
        // and a later return to the hall does not replay it.
        S::SetFlag(Keys::ClockAnimation, false);
        StartRoutine(Midnight());
    }
    // A loss still pending when the hall is restored ends the mission here.
    if (S::Flag(PrefsKeys::Lost)) GameController::Instance()->FinishMission();
    // The pref key doubles as the sprite's name, so renaming the key would also break this lookup.
    if (!S::Flag(Keys::ClockOpen)) Tools::InitSpriteFadedOut(std::string(Keys::ClockOpen));
}

// Midnight: the smoke has fired. With the chloroform in the machine and no gas mask the player
// sleeps too (loss 6). The taps wait for the bells.
Engine::Routine MansionStairsManager::Midnight() {
    bool lost = false;
    if (S::Flag(Keys::ChloroformUsed) && !S::Held(Mansion::GasMask)) {
        // Without ThrowSmoke the hall falls back to its rules from before midnight: ClickLounge
        // again refuses the body instead of asking for the chloroform.
        S::SetFlag(Keys::ThrowSmoke, false);
        // False after a win: the bells and the remark then still play, but the finish at the end
        // is skipped.
        lost = S::RecordLoss(6);
        // The bells would otherwise ring on through the police scene.
        if (lost)
            if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::Ding);
    }
    // Both are set ahead of the first wait. ActionsInactive stops the taps, and bellsRinging_
    // tells OnDestroy that the hold belongs to this routine.
    General::ActionsInactive = true;
    bellsRinging_ = true;
    co_await Engine::WaitForSeconds(1.0f);
    S::Shout("clock.to.midnight");
    co_await Engine::WaitForSeconds(1.0f);
    // The bell sound ends together with the hold, after the two waits.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::Ding);
    General::ActionsInactive = false;
    bellsRinging_ = false;
    // The restore ended the mission already; a second finish would overlap the first.
    if (lost && !S::Flag(PrefsKeys::ProcessingPolice)) GameController::Instance()->FinishMission();
}

// Reads the shared hold rather than bellsRinging_, so a hold set elsewhere stops the hall with the
// same remark. True tells the caller to do nothing more.
bool MansionStairsManager::WaitForBells() {
    if (!General::ActionsInactive) return false;
    S::Shout("wait.for.bells");
    return true;
}

// Scene operations.

void MansionStairsManager::PickUpMistletoe() {
    if (!WaitForBells()) PickUpItem(Mansion::Mistletoe, true);
}

void MansionStairsManager::PickUpInvitation() {
    if (!WaitForBells()) PickUpItemNoPref(Mansion::Invitation, false);
}

void MansionStairsManager::ClickStairs() {
    if (!WaitForBells()) LoadScene(Scenes::MansionHallway, SoundFx::Footsteps);
}

void MansionStairsManager::ClickBasement() {
    if (WaitForBells()) return;
    // The basement and the kitchen silence the party; the ways to the stairs, the lounge and the
    // clock leave the music alone.
    S::StopPartyMusic();
    LoadScene(Scenes::MansionBasement, SoundFx::WoodDoorOpen);
}

// Only the plain body counts: the frozen body and its pieces are made in the kitchen.
void MansionStairsManager::ClickKitchen() {
    if (WaitForBells()) return;
    // The body may enter the kitchen only when chloroform, melted cake and thrown smoke are all
    // flagged. With the cake melted but no smoke yet the loss is 2; with the cake not melted it is
    // 3, whatever the other two flags say.
    if (S::Held(Common::DeadBody) &&
        !(S::Flag(Keys::ChloroformUsed) && S::Flag(Keys::CakeMelted) && S::Flag(Keys::ThrowSmoke)))
        return S::LoseNow(S::Flag(Keys::CakeMelted) ? 2 : 3);
    S::StopPartyMusic();
    LoadScene(Scenes::MansionKitchen, SoundFx::WoodDoorOpen);
}

void MansionStairsManager::ClickLounge() {
    if (WaitForBells()) return;
    const bool midnight = S::Flag(Keys::ThrowSmoke);
    // The rule turns over at midnight. Before the smoke a carried body is loss 2. After it the
    // body no longer matters, but smoke without chloroform is loss 4 even with empty hands.
    if (midnight && !S::Flag(Keys::ChloroformUsed)) return S::LoseNow(4);
    if (!midnight && S::Held(Common::DeadBody)) return S::LoseNow(2);
    LoadScene(Scenes::MansionLounge, SoundFx::Footsteps);
}

void MansionStairsManager::ClickClock() {
    if (!WaitForBells()) LoadScene(Scenes::MansionClock);
}

void MansionStairsManager::ClickVentilation() {
    if (!WaitForBells()) S::VentRemark(Keys::VentilationStairs);
}

// Item use.

void MansionStairsManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2 || WaitForBells()) return;
    // The chloroform's place is the backyard shed: here it does not go back.
    if (PutBackAfterWin(item1, {Mansion::Mistletoe})) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Mansion::Invitation, Mansion::LivingTable)) {
        ReturnItem(Mansion::Invitation, true);
    } else if (is(Mansion::Mistletoe, Mansion::BasementDoor)) {
        ReturnItem(Mansion::Mistletoe, true);
    } else if (is(Mansion::Spatula, Mansion::Clock)) {
        // The spatula's use is passed on as a flag, set before the load because this manager goes
        // away with its scene.
        S::SetFlag(Keys::UseSpatulaOnClock, true);
        LoadScene(Scenes::MansionClock);
    } else if (is(Mansion::Chloroform, Mansion::Ventilation)) {
        S::Shout("use.chloroform.on.ventilation");
    } else {
        CombinationFailed();
    }
}
