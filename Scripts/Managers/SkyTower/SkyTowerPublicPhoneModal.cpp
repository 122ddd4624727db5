/*
 * Runs the payphone window: the coin comes first, then the handset, then the keys. ClickButton
 * gathers the digits, StartCall compares them after each key, and a known number starts the Call
 * routine, which rings, waits and gives the answer. Four flags keep clicks, fades and calls from
 * overlapping: picking, phonePicked, conversating and endingCall. EndCall puts the phone back to
 * its first state so that another number can be dialled, and Close takes the whole window down.
 */
#include "Scripts/Managers/SkyTower/SkyTowerPublicPhoneModal.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Managers/SkyTower/SkyTowerRoom.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/PhoneKeySounds.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SkyTowerPublicPhoneModal);

namespace {

using P = PrefsKeysSkyTower;
using R = SkyTowerRoom;
// Number of digits from which an unknown number gets the busy tone: eight wrong digits stay
// silent, the ninth starts it.
constexpr int kBusyFrom = 9;

Engine::Image* ImageOf(Engine::GameObject* object) { return object ? object->GetComponent<Engine::Image>() : nullptr; }

void SetAlpha(Engine::GameObject* object, float alpha) {
    if (Engine::Image* image = ImageOf(object)) {
        Engine::Color c = image->color;
        c.a = alpha;
        image->color = c;
    }
}

// The callback runs even when there is no image to fade. Callers rely on it to clear their flags
// and to destroy the window, so it must not be dropped.
void Fade(Engine::GameObject* object, float alpha, float duration, std::function<void()> done = {}) {
    Engine::Image* image = ImageOf(object);
    if (!image) {
        if (done) done();
        return;
    }
    auto tween = Engine::Tweens::FadeImage(image, alpha, duration);
    if (done) tween.OnComplete(std::move(done));
}

void StopClip(SoundFx clip) {
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSource(clip);
}

}  // namespace

void SkyTowerPublicPhoneModal::Describe(Engine::TypeInfo& t) {
    t.Field("gum", &SkyTowerPublicPhoneModal::gum);
    t.Field("phoneOn", &SkyTowerPublicPhoneModal::phoneOn);
    t.Field("phoneOff", &SkyTowerPublicPhoneModal::phoneOff);
    t.Field("hungUp", &SkyTowerPublicPhoneModal::hungUp);
    t.Operation("Show", &SkyTowerPublicPhoneModal::Show);
    t.Operation("Close", &SkyTowerPublicPhoneModal::Close);
    t.Operation("Destroy", &SkyTowerPublicPhoneModal::Destroy);
    t.Operation("ClickButton", &SkyTowerPublicPhoneModal::ClickButton);
    t.Operation("ClickPhoneTube", &SkyTowerPublicPhoneModal::ClickPhoneTube);
    t.Operation("DialTone", &SkyTowerPublicPhoneModal::DialTone);
    t.Operation("EndCall", &SkyTowerPublicPhoneModal::EndCall);
    t.Operation("EndCall2", &SkyTowerPublicPhoneModal::EndCall2);
    t.Operation("EndCallSuccess", &SkyTowerPublicPhoneModal::EndCallSuccess);
    t.Operation("HungShout", &SkyTowerPublicPhoneModal::HungShout);
    t.Operation("ClickCoinSlot", &SkyTowerPublicPhoneModal::ClickCoinSlot);
    t.Operation("PickUpGum", &SkyTowerPublicPhoneModal::PickUpGum);
}

void SkyTowerPublicPhoneModal::Awake() {
    gameObject()->SetName(kObjectName);
    if (R::Flag(P::GumUsed) || R::Held(SkyTower::Gum))
        if (gum) gum->SetActive(false);
}

void SkyTowerPublicPhoneModal::OnDestroy() { WindowStack::Close(this); }

// The window opens with the handset on the hook: the lifted picture is both transparent and
// inactive, ready for the fade in ClickPhoneTube.
void SkyTowerPublicPhoneModal::Show() {
    gameObject()->SetActive(true);
    WindowStack::Open(this, Engine::Bind(this, &SkyTowerPublicPhoneModal::Close));
    SetAlpha(gameObject()->Find("Panel"), 0.5f);
    SetAlpha(phoneOn.Get(), 0.0f);
    if (phoneOn) phoneOn->SetActive(false);
    if (hungUp) hungUp->SetActive(false);
}

void SkyTowerPublicPhoneModal::Close() {
    // The window cannot be closed while the phone rings; conversating is lowered when the call is
    // answered or ended.
    if (conversating) return;
    closed = true;
    StopRoutine(callRoutine_);
    // The fade lasts no time at all and serves to reach Destroy through its callback.
    Fade(gameObject()->Find("Panel"), 0.0f, 0.0f, Engine::Bind(this, &SkyTowerPublicPhoneModal::Destroy));
    if (phonePicked) {
        StopSounds();
        SoundsManager::PlayEffect(SoundFx::PayphoneHung);
    }
    // The tone is due a second after the pickup and could otherwise start while the window is
    // going away.
    CancelInvoke("DialTone");
    if (HUD::Exists() && HUD::Instance()->IsDialogShowing())
        if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ClickEmpty();
    // Gone from the stack at once: the back key of this frame is used up.
    WindowStack::Close(this);
}

// Destroy can be called by name without Close, so it leaves the window stack by itself.
void SkyTowerPublicPhoneModal::Destroy() {
    WindowStack::Close(this);
    Engine::Destroy(gameObject());
}

void SkyTowerPublicPhoneModal::StopSounds() {
    StopClip(SoundFx::PhoneToneLoop);
    StopClip(SoundFx::PhoneBusy);
    StopClip(SoundFx::PhoneCalling);
}

// Two flags stop a second pickup: picking during the fade, phonePicked for as long as the handset
// is off the hook.
void SkyTowerPublicPhoneModal::ClickPhoneTube() {
    if (picking) return;
    if (!R::Flag(P::CoinUsed)) return R::Shout("phone.model.need.coin");
    if (phonePicked) return;
    picking = true;
    SoundsManager::PlayEffect(SoundFx::PayphonePickup);
    if (phoneOn) phoneOn->SetActive(true);
    if (hungUp) hungUp->SetActive(true);
    Fade(phoneOn.Get(), 1.0f, 0.5f);
    Fade(phoneOff.Get(), 0.0f, 0.5f, Engine::Bind(this, &SkyTowerPublicPhoneModal::EndFadeClick));
    // The tone follows half a second after the fades are over. It is called by name, and the same
    // name cancels it in ClickButton, EndCall and Close.
    Invoke("DialTone", 1.0f);
    phonePicked = true;
}

void SkyTowerPublicPhoneModal::EndFadeClick() {
    picking = false;
    // The resting handset is switched off only now, since it had to stay active to be seen fading.
    if (phoneOff) phoneOff->SetActive(false);
}

void SkyTowerPublicPhoneModal::DialTone() {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::PhoneToneLoop, 0.6f, true);
}

SoundFx SkyTowerPublicPhoneModal::GetAudio(int num) {
    return PhoneKeySounds::Of(num);
}

void SkyTowerPublicPhoneModal::ClickButton(int num) {
    if (conversating) return;
    Interactable::click = true;
    if (!R::Flag(P::CoinUsed)) return R::Shout("phone.model.need.coin");
    if (!phonePicked) return R::Shout("phone.model.need.pick.up.phone");
    SoundsManager::PlayEffect(GetAudio(num));
    // The first key also stops a dial tone that has not started yet.
    CancelInvoke("DialTone");
    StopClip(SoundFx::PhoneToneLoop);
    // Digits are joined as text, so a leading zero counts: keys 0 and 1 give "01".
    number += std::to_string(num);
    StartCall();
}

// Runs after each key and compares the whole input, not its last digits. One wrong key at the
// start therefore spoils the number until EndCall clears it.
void SkyTowerPublicPhoneModal::StartCall() {
    std::string dialog;
    if (number == CorrectNumber) {
        if (R::Flag(P::ElevatorCodeGiven)) {
            const int n = std::clamp(Tools::GetPrefInt(P::ElevatorCodeTimes, 1), 1, 4);
            dialog = "elevator.service.know.code." + std::to_string(n);
            if (n == 4)
                Achievements::Save(Achievements::UNBEARABLE);
            else
                Tools::SetPrefInt(P::ElevatorCodeTimes, n + 1);
        } else {
            dialog = "elevator.service";
        }
    } else if (number != PoliceNumber && number != FireFightersNumber && number != EasterEggNumber &&
               number != EasterEggNumber2) {
        // The busy tone is started once; further digits find it playing and leave it alone.
        if (static_cast<int>(number.size()) >= kBusyFrom)
            if (SoundsManager* sounds = SoundsManager::Instance(); sounds && !sounds->IsPlaying(SoundFx::PhoneBusy))
                sounds->PlaySound(SoundFx::PhoneBusy, 1.0f, true);
        return;
    }
    callRoutine_ = StartRoutine(Call(dialog));
}

// The text is taken by value because the routine goes on after StartCall and its local string are
// gone. The answer comes after 1 + 5.5 = 6.5 seconds, and during that time keys and Close are
// ignored. Only the correct number uses dialog; the others find their answer below.
Engine::Routine SkyTowerPublicPhoneModal::Call(std::string dialog) {
    conversating = true;
    co_await Engine::WaitForSeconds(1.0f);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::PhoneCalling, 1.0f, true);
    co_await Engine::WaitForSeconds(5.5f);
    StopClip(SoundFx::PhoneCalling);
    SoundsManager::PlayEffect(SoundFx::PhoneAnswer);
    conversating = false;
    if (closed) co_return;
    if (number == CorrectNumber) {
        R::ShowDialog(dialog);
    } else if (number == PoliceNumber || number == FireFightersNumber) {
        R::Shout("prank.done");
    } else if (number == EasterEggNumber) {
        // The flag is read before it is set, so the first call gets "hit.easter" and later ones
        // "no.answer".
        R::ShowDialog(R::Flag(P::PhoneEgg1Called) ? "no.answer" : "hit.easter");
        R::SetFlag(P::PhoneEgg1Called, true);
    } else if (number == EasterEggNumber2) {
        if (!R::Flag(P::PhoneEgg2Called)) {
            Achievements::Save(Achievements::LOOKING_FOR_LOVE);
            R::ShowDialog("hit.easter.2");
        } else {
            R::ShowDialog("no.answer");
        }
        R::SetFlag(P::PhoneEgg2Called, true);
    }
}

// The wait and the routine are ended in any case, even with the handset already down. The rest
// runs once per call, guarded by endingCall and phonePicked.
void SkyTowerPublicPhoneModal::EndCall() {
    conversating = false;
    StopRoutine(callRoutine_);
    if (endingCall || !phonePicked) return;
    CancelInvoke("DialTone");
    endingCall = true;
    StopSounds();
    SoundsManager::PlayEffect(SoundFx::PayphoneHung);
    // The next call starts from an empty number; old digits would keep it from matching.
    number.clear();
    if (phoneOff) phoneOff->SetActive(true);
    if (hungUp) hungUp->SetActive(false);
    Fade(phoneOff.Get(), 1.0f, 0.5f);
    Fade(phoneOn.Get(), 0.0f, 0.5f, Engine::Bind(this, &SkyTowerPublicPhoneModal::EndFadeCall));
    phonePicked = false;
}

void SkyTowerPublicPhoneModal::EndFadeCall() {
    picking = false;
    endingCall = false;
    if (phoneOn) phoneOn->SetActive(false);
}

// The line comes 0.8 seconds later, after the fades of 0.5. EndCall cancels only the dial tone, so
// the order of these two calls does no harm to the shout.
void SkyTowerPublicPhoneModal::EndCall2() {
    Invoke("HungShout", 0.8f);
    EndCall();
}

void SkyTowerPublicPhoneModal::HungShout() { R::Shout("phone.model.they.hung.up"); }

// From now on StartCall answers the correct number with the lines for a caller who already has the
// code.
void SkyTowerPublicPhoneModal::CodeGiven() {
    R::SetFlag(P::ElevatorCodeGiven, true);
    Tools::AddProgressPref(P::ElevatorCodeGiven, 3.0f);
}

void SkyTowerPublicPhoneModal::EndCallSuccess() {
    CodeGiven();
    EndCall();
}

void SkyTowerPublicPhoneModal::ClickCoinSlot(int) { R::Shout("phone.hit.coin.slot"); }

// The item is added at once, but the picture needs half a second to fade. pickingGum blocks clicks
// during that time, so the gum is not added twice.
void SkyTowerPublicPhoneModal::PickUpGum() {
    if (pickingGum) return;
    pickingGum = true;
    HUD::Instance()->AddItem(SkyTower::Gum, true, true, false);
    Fade(gum.Get(), 0.0f, 0.5f, Engine::BindTo(this, [this] {
             pickingGum = false;
             if (gum) gum->SetActive(false);
         }));
}
