/*
 * Runs one phone call at a time, from lifting the handset to hanging up. ClickPhoneTube opens the
 * line, ClickNum gathers digits in number until they match a known one, and the Call routine rings
 * and then opens a dialog. Dialog triggers such as EndCallSuccess and ExitLaundryConversation hang
 * up through EndCall first and then record the outcome. EndCall is the shared way back to the idle
 * phone; picking, phonePicked, conversating and endingCall decide which clicks count until then.
 * The lights and handset sprites change along with those flags, so keep the two in step.
 */
#include "Scripts/Managers/Cruise/CruiseThirdClassPhoneManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Dialog/DialogController.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Model/CollectibleDudoVevare.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/PhoneKeySounds.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseThirdClassPhoneManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr float kDialToneDelay = 1.0f;
constexpr float kDialToneVolume = 0.6f;
constexpr float kBeforeRinging = 1.0f;
constexpr float kRinging = 5.5f;
constexpr float kShoutAgain = 0.3f;
constexpr float kHandsetFade = 0.5f;
constexpr const char* kTubeOn = "TubeOn";
constexpr const char* kTubeOff = "TubeOff";
constexpr const char* kTubeOnSpot = "TubeOnSpot";
constexpr const char* kTubeOffSpot = "TubeOffSpot";

// The parent counts only when switching on; hiding goes by the name alone.
void SetActiveUnder(const std::string& name, const char* parent, bool active) {
    if (active)
        Tools::SetObjectActive(name, parent);
    else
        CruiseManager::Show(name, false);
}

SoundsManager* Sounds() { return SoundsManager::Instance(); }

// The dial tone, the busy tone or the ringing may be sounding when the handset goes down. Removing
// all three spares EndCall from working out which stage the call had reached.
void StopLoops() {
    if (SoundsManager* s = Sounds())
        for (SoundFx loop : {SoundFx::PhoneToneLoop, SoundFx::PhoneBusy, SoundFx::PhoneCalling}) s->DestroyAudioSource(loop);
}

// Null while there is no HUD, so callers test the result.
DialogController* Dialogs() { return HUD::Exists() ? HUD::Instance()->dialogController.Get() : nullptr; }

}  // namespace

// Invoke is given DialTone, DelayedShout and DelayedShout2 as strings, so renaming one of them
// means changing its string both here and at the call.
void CruiseThirdClassPhoneManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Field("lightRed", &CruiseThirdClassPhoneManager::lightRed);
    t.Field("lightGreen", &CruiseThirdClassPhoneManager::lightGreen);
    t.Operation("ClickPhoneTube", &CruiseThirdClassPhoneManager::ClickPhoneTube);
    t.Operation("ClickNum", &CruiseThirdClassPhoneManager::ClickNum);
    t.Operation("Close", &CruiseThirdClassPhoneManager::Close);
    t.Operation("Back", &CruiseThirdClassPhoneManager::Back);
    t.Operation("DialTone", &CruiseThirdClassPhoneManager::DialTone);
    t.Operation("DelayedShout", &CruiseThirdClassPhoneManager::DelayedShout);
    t.Operation("DelayedShout2", &CruiseThirdClassPhoneManager::DelayedShout2);
    t.Operation("EndCall", &CruiseThirdClassPhoneManager::EndCall);
    t.Operation("ShowReceptionOptions", &CruiseThirdClassPhoneManager::ShowReceptionOptions);
    t.Operation("EndCallSuccess", &CruiseThirdClassPhoneManager::EndCallSuccess);
    t.Operation("ProstitueInRoom", &CruiseThirdClassPhoneManager::ProstitueInRoom);
    t.Operation("ExitReceptionConversation", &CruiseThirdClassPhoneManager::ExitReceptionConversation);
    t.Operation("ExitLaundryConversation", &CruiseThirdClassPhoneManager::ExitLaundryConversation);
}

void CruiseThirdClassPhoneManager::Start() {
    conversating = false;
    ChapterThreeManager::Start();
}

// Gives the same picture as EndCall leaves: handset on its cradle, red light on, green off. A
// running call is not restored.
void CruiseThirdClassPhoneManager::RestoreSceneState() {
    Show(kTubeOffSpot, false);
    Show(kTubeOff, false);
    Show(lightRed, true);
    Show(lightGreen, false);
}

SoundFx CruiseThirdClassPhoneManager::GetAudio(int n) {
    return PhoneKeySounds::Of(n);
}

void CruiseThirdClassPhoneManager::ClickPhoneTube() {
    if (picking || phonePicked || endingCall) return;
    // A loss left pending ends the mission here too.
    if (FinishIfLost()) return;
    // Stays set until the handset has faded back in EndCall, so the tube cannot be lifted twice or
    // during the hang-up.
    picking = true;
    closed = false;
    SoundsManager::PlayEffect(SoundFx::PayphonePickup);
    Tools::FadeOutSprite(kTubeOn, kHandsetFade);
    Show(kTubeOnSpot, false);
    SetActiveUnder(kTubeOffSpot, PrefsKeys::Spotlights, true);
    SetActiveUnder(kTubeOff, PrefsKeys::SceneElements, true);
    Show(lightRed, false);
    Show(lightGreen, true);
    // phonePicked is set long before this second is over, so a digit can be dialled ahead of the
    // tone.
    Invoke("DialTone", kDialToneDelay);
    phonePicked = true;
}

void CruiseThirdClassPhoneManager::DialTone() {
    if (SoundsManager* s = Sounds()) s->PlaySound(SoundFx::PhoneToneLoop, kDialToneVolume, true);
}

void CruiseThirdClassPhoneManager::ClickNum(int n) {
    // Digits are dropped while a call runs, so number cannot change between dialling and the
    // answer, where Call reads it again.
    if (conversating || !phonePicked || endingCall) return;
    // Cancels a tone that has not started yet, while DestroyAudioSource below ends one already
    // sounding. Both are needed, as the first digit may fall on either side of the delay.
    CancelInvoke("DialTone");
    SoundsManager::PlayEffect(GetAudio(n));
    if (SoundsManager* s = Sounds()) s->DestroyAudioSource(SoundFx::PhoneToneLoop);
    SoundsManager::PlayEffect(SoundFx::KeyDown);
    // The whole string is compared after each digit, so 0 reaches the reception only as the first
    // one: 1 and then 0 gives "10", which matches nothing. A slip is undone by hanging up, which
    // clears number.
    number += std::to_string(n);
    if (number == EasterEggNumber) {
        Shout("not.calling.him.again");
        // EndCall cancels only DialTone, so this second shout still comes 0.3 seconds later, after
        // the handset is down.
        Invoke("DelayedShout2", kShoutAgain);
        return EndCall();
    }
    if (number == LaundryTicket) {
        if (Flag(Keys::TicketCalled)) {
            Invoke("DelayedShout", kShoutAgain);
            return EndCall();
        }
        // Saved before anyone answers, so dialling again is refused even if this call is cut
        // short. The cabin scene clears the flag when it loads, as long as the shirt has not been
        // found.
        SetFlag(Keys::TicketCalled, true);
        return StartCall();
    }
    if (number == Reception || number == EasterEggNumber2) return StartCall();
    // The known numbers have one or seven digits, so at eight nothing can match any more. A wrong
    // seven-digit number stays silent until one more key; the IsPlaying test keeps the ninth and
    // later digits from starting the tone again.
    if (number.size() >= BusyLength)
        if (SoundsManager* s = Sounds(); s && !s->IsPlaying(SoundFx::PhoneBusy)) s->PlaySound(SoundFx::PhoneBusy, true);
}

void CruiseThirdClassPhoneManager::DelayedShout() { Shout("already.called.laundry"); }
void CruiseThirdClassPhoneManager::DelayedShout2() { Shout("not.calling.him.again"); }

void CruiseThirdClassPhoneManager::StartCall() { callRoutine = StartRoutine(Call()); }

// The answer comes 6.5 seconds after the start: 1 second of silence and 5.5 of ringing.
// conversating stays set through the dialog that follows, until EndCall clears it.
Engine::Routine CruiseThirdClassPhoneManager::Call() {
    conversating = true;
    co_await Engine::WaitForSeconds(kBeforeRinging);
    if (SoundsManager* s = Sounds()) s->PlaySound(SoundFx::PhoneCalling, true);
    co_await Engine::WaitForSeconds(kRinging);
    if (SoundsManager* s = Sounds()) s->DestroyAudioSource(SoundFx::PhoneCalling);
    SoundsManager::PlayEffect(SoundFx::PhoneAnswer);
    // Closed meanwhile: nobody listens, so the call ends instead of talking to no one.
    if (closed) {
        EndCall();
        co_return;
    }
    if (number == Reception) {
        ShowDialog("hit.reception");
    } else if (number == LaundryTicket) {
        // The laundry has the shirt only for a player who collects and has not got it yet.
        const bool shirt = CollectablesOn() && !HasCollectible(CollectibleDudoVevare::Shirt);
        ShowDialog(shirt ? "ticket.reception" : "no.answer");
    } else if (!Flag(Keys::PhoneEgg2Called)) {
        // Only EasterEggNumber2 gets this far, as the other two numbers that start a call are
        // handled above. The flag is saved before the dialog, so a later call falls through to no
        // answer.
        Achievements::Save(Achievements::LOOKING_FOR_LOVE);
        SetFlag(Keys::PhoneEgg2Called, true);
        ShowDialog("lonely.no.more.hotline");
    } else {
        ShowDialog("no.answer");
    }
}

void CruiseThirdClassPhoneManager::EndCall() {
    conversating = false;
    // Without this the ringing and the answer would still come after the handset is down.
    if (callRoutine.IsRunning()) StopRoutine(callRoutine);
    callRoutine = {};
    // Several paths can end the same call. A second one arriving during the fade stops here, so
    // the hang-up sound and the fade do not start twice.
    if (endingCall) return;
    CancelInvoke("DialTone");
    endingCall = true;
    StopLoops();
    SoundsManager::PlayEffect(SoundFx::PayphoneHung);
    number.clear();
    // A new lift has to wait for this fade, which releases endingCall and picking at its end.
    // phonePicked already drops below.
    Tools::FadeInSprite(kTubeOn, PrefsKeys::SceneElements, Engine::BindTo(this, [this] {
                            endingCall = false;
                            picking = false;
                        }));
    Show(kTubeOffSpot, false);
    Show(kTubeOff, false);
    SetActiveUnder(kTubeOnSpot, PrefsKeys::Spotlights, true);
    Show(lightRed, true);
    Show(lightGreen, false);
    phonePicked = false;
}

// Closing ends the call for good: no conversation left open, the handset back on its cradle.
void CruiseThirdClassPhoneManager::Close() {
    closed = true;
    // The phone flags are tested after this, so if emptying the dialog has already hung up,
    // EndCall is not run again.
    if (DialogController* d = Dialogs(); d && (d->ShowingDialog || d->ShowingOptions)) d->ClickEmpty();
    if (phonePicked || conversating) EndCall();
}

void CruiseThirdClassPhoneManager::Back() {
    // The order's minutes are still passing on screen.
    if (HUD::Exists() && HUD::Instance()->showingTimePassed) return;
    if (phonePicked || conversating) EndCall();
    GoTo(Scenes::CruiseThirdClassRoom);
}

// Works out which two options to leave out. With nothing ordered, 4 and 5 go and 1 and 2 stay;
// after the cart alone, 1 and 5 go, so 4 takes the place of 1; after both orders, 1 and 2 go and 4
// and 5 stay. The case of both must be tested first, or a single-order case would catch it.
std::vector<std::string> CruiseThirdClassPhoneManager::ReceptionRemovals(bool prostituteCalled, bool cartCalled) {
    if (prostituteCalled && cartCalled) return {"reception.option.1", "reception.option.2"};
    if (prostituteCalled) return {"reception.option.2", "reception.option.5"};
    if (cartCalled) return {"reception.option.1", "reception.option.5"};
    return {"reception.option.4", "reception.option.5"};
}

void CruiseThirdClassPhoneManager::ShowReceptionOptions() {
    if (DialogController* d = Dialogs())
        d->ShowOptions("show.reception.options", ReceptionRemovals(Flag(Keys::ProstituteCalled), Flag(Keys::CartCalled)));
}

void CruiseThirdClassPhoneManager::EndCallSuccess() {
    EndCall();
    // Both flags are saved before the passing time is shown. CartCalled also makes
    // ReceptionRemovals drop option 1 at the next call.
    SetFlag(Keys::CartInCorridor, true);
    SetProgressFlag(Keys::CartCalled, 1.0f);
    ShowTimePassed(
        15, [] { SoundsManager::PlayEffect(SoundFx::KnockKnock); }, [] { Shout("wine.arrived"); }, 3);
}

// Recorded at once: leaving during the minutes that pass cannot escape it.
void CruiseThirdClassPhoneManager::ProstitueInRoom() {
    EndCall();
    SetFlag(Keys::ProstituteCalled, true);
    // With the mission already won the service is only noted as called: no loss is written and no
    // time passes.
    if (Flag(PrefsKeys::Success)) return;
    Tools::SetPrefString(PrefsKeys::LostKey, "mission.lost.1");
    SetFlag(PrefsKeys::Lost, true);
    ShowTimePassed(
        5, [] {},
        [] {
            SoundsManager::PlayEffect(SoundFx::WomanScream);
            GameController::Instance()->FinishMission();
        },
        3);
}

void CruiseThirdClassPhoneManager::ExitReceptionConversation() { EndCall(); }

void CruiseThirdClassPhoneManager::ExitLaundryConversation() {
    EndCall();
    // Given when the talk ends, not when the laundry answers. From then on the cabin hides its
    // ticket and leaves TicketCalled set, so the number is refused as already called.
    FindCollectible(CollectibleDudoVevare::Shirt);
}
