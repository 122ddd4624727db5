/*
 * Runs the clock close-up, whose stored state is the door flag and one value from 1 to 12 for each
 * hand. The door has to be open before a click can move a hand; each step stores the new value,
 * turns the hand, then tests both values. When both read 12, StepHand sets ThrowSmoke and
 * ClockAnimation and leaves for the stairs. From then on ThrowSmoke blocks the hands, and it keeps
 * the door from being shut until the win.
 */
#include "Scripts/Managers/Mansion/MansionClockManager.h"

#include "Engine/Sequence.h"
#include "Engine/Tweens.h"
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

ENGINE_REGISTER_COMPONENT(MansionClockManager);

namespace {

using Keys = PrefsKeysMansion;
using S = MansionState;

constexpr const char* kDoor = "ClockDoor";
constexpr const char* kDoorSpot = "ClockDoorSpot";
constexpr const char* kDoorOpened = "ClockDoorOpened";
constexpr const char* kDoorOpenedSpot = "ClockDoorOpenedSpot";
// A full turn split over twelve marks: 3 turns a hand to -90 degrees, and 12 to -360, which looks
// the same as no turn at all.
constexpr float kDegreesPerMark = -30.0f;
constexpr float kHandTurn = 0.2f;
constexpr float kTicking = 0.5f;
// The hands lie behind the shut door and before the open one.
constexpr float kHandsShut = 1.0f;
constexpr float kHandsOpen = -3.0f;

// Zero seconds places the hand at once, as restoring the scene needs; a positive time animates it.
// A missing hand is skipped, so the stored value can change without one.
void Turn(Engine::GameObject* hand, int value, float seconds) {
    if (!hand) return;
    if (seconds <= 0.0f)
        hand->transform().localRotationZ = value * kDegreesPerMark;
    else
        Engine::Tweens::RotateZ(hand, value * kDegreesPerMark, seconds);
}

}  // namespace

void MansionClockManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("minutes", &MansionClockManager::minutes);
    t.Field("hour", &MansionClockManager::hour);
    t.Operation("ClickHour", &MansionClockManager::ClickHour);
    t.Operation("ClickMniutes", &MansionClockManager::ClickMniutes);
    t.Operation("ClickDoorOpened", &MansionClockManager::ClickDoorOpened);
    t.Operation("Exit", &MansionClockManager::Exit);
}

void MansionClockManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
    // ThrowSmoke marks the party as over, so coming back here afterwards must not bring its music
    // back.
    if (S::Flag(Keys::ThrowSmoke))
        S::StopPartyMusic();
    else
        S::PartyMusic(0.1f, false);
}

void MansionClockManager::RestoreSceneState() {
    const bool open = S::Flag(Keys::ClockOpen);
    if (open) {
        S::Deactivate(kDoor);
        S::Deactivate(kDoorSpot);
    } else {
        Tools::InitSpriteFadedOut(kDoorOpened);
        S::Deactivate(kDoorOpenedSpot);
        SetHandsDepth(kHandsShut);
    }
    // These defaults must match the ones StepHand uses, or the first click would step from a
    // different value than the one shown.
    Turn(hour.Get(), Tools::GetPrefInt(Keys::ClockHour, Keys::DefaultStartHour), 0.0f);
    Turn(minutes.Get(), Tools::GetPrefInt(Keys::ClockMinutes, Keys::DefaultStartMinutes), 0.0f);
    // The ticking lasts as long as the room: an endless sequence, never work under way.
    Engine::Sequence ticking = Engine::Tweens::NewSequence();
    // One round lasts two seconds: Tic at 0, Toc at 1, then a second of silence before the loop
    // starts over.
    ticking.AppendCallback(Engine::BindTo(this, [] {
               if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Tic, kTicking);
           }))
        .AppendInterval(1.0f)
        .AppendCallback(Engine::BindTo(this, [] {
            if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Toc, kTicking);
        }))
        .AppendInterval(1.0f);
    ticking.SetLoops(-1).SetTarget(gameObject());
    // A one-time request to open the door on arrival. It is cleared before acting so that the next
    // visit does not repeat it, and it comes last because OpenDoor starts from the shut layout set
    // up above. A door already open on entry just drops the request.
    if (S::Flag(Keys::UseSpatulaOnClock)) {
        S::SetFlag(Keys::UseSpatulaOnClock, false);
        if (!open) OpenDoor();
    }
}

void MansionClockManager::SetHandsDepth(float z) {
    for (Engine::GameObject* hand : {hour.Get(), minutes.Get()})
        if (hand) hand->transform().localPosition.z = z;
}

void MansionClockManager::OpenDoor() {
    Tools::FadeInSprite(kDoorOpened, PrefsKeys::SceneElements);
    S::SetFlag(Keys::ClockOpen, true);
    SoundsManager::PlayEffect(SoundFx::MetalShelf1);
    S::Deactivate(kDoor);
    S::Deactivate(kDoorSpot);
    Tools::SetObjectActive(kDoorOpenedSpot, PrefsKeys::Spotlights);
    SetHandsDepth(kHandsOpen);
    // Set first, so that this step no longer moves the clock.
    S::SetFlag(Keys::AvoidUpdateClock, true);
    Tools::AddProgressPref(Keys::ClockOpen, 1.0f);
}

// Reverses the sprites, spots and hand depth of OpenDoor; AvoidUpdateClock and the progress for
// opening stay as they are.
void MansionClockManager::ShutDoor() {
    Tools::FadeOutSprite(kDoorOpened, 0.5f);
    Tools::SetObjectActive(kDoor, PrefsKeys::SceneElements);
    S::SetFlag(Keys::ClockOpen, false);
    SoundsManager::PlayEffect(SoundFx::MetalShelf2);
    Tools::SetObjectActive(kDoorSpot, PrefsKeys::Spotlights);
    S::Deactivate(kDoorOpenedSpot);
    SetHandsDepth(kHandsShut);
}

void MansionClockManager::StepHand(const char* key, int def, Engine::GameObject* hand) {
    // With the door shut the click is ignored without a word, and the stored time stays put.
    if (!S::Flag(Keys::ClockOpen)) return;
    if (S::Flag(Keys::ThrowSmoke)) return S::Shout("should.not.touch.anymore");
    // The value is limited to 1 to 12 before it is stepped: a stored 11 becomes 12, and a stored
    // 12 wraps to 1.
    const int value = NextValue(Tools::GetPrefIntInRange(key, 1, 12, def));
    Tools::SetPrefInt(key, value);
    Turn(hand, value, kHandTurn);
    // Both values are read back because this call moved just one hand. With the hour at 12 and the
    // minutes at 11, a click on the minutes stores 12, passes this test and strikes.
    if (Tools::GetPrefInt(Keys::ClockHour, Keys::DefaultStartHour) != 12 ||
        Tools::GetPrefInt(Keys::ClockMinutes, Keys::DefaultStartMinutes) != 12)
        return;
    if (SoundsManager* sounds = SoundsManager::Instance(); sounds && !sounds->IsPlaying(SoundFx::Ding))
        sounds->PlayMusic(SoundFx::Ding, true);
    // Set before the scene changes: the stairs load with both flags in place, and any further
    // click on a hand is refused above.
    S::SetProgressFlag(Keys::ThrowSmoke, 1.0f);
    S::SetFlag(Keys::ClockAnimation, true);
    LoadScene(Scenes::MansionStairs);
}

void MansionClockManager::ClickHour() { StepHand(Keys::ClockHour, Keys::DefaultStartHour, hour.Get()); }

void MansionClockManager::ClickMniutes() { StepHand(Keys::ClockMinutes, Keys::DefaultStartMinutes, minutes.Get()); }

void MansionClockManager::ClickDoorOpened() {
    // Once the smoke is on its way the door has to stay open until the win; after that, shutting
    // it is allowed again.
    if (S::Flag(Keys::ThrowSmoke) && !S::Flag(PrefsKeys::Success)) return S::Shout("should.not.touch.anymore");
    ShutDoor();
}

void MansionClockManager::Exit() { LoadScene(Scenes::MansionStairs); }

void MansionClockManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    // Of the items tried on the door, the spatula alone opens it; the other named ones just get
    // their own refusal.
    if (is(Mansion::Spatula, Mansion::ClockDoor))
        OpenDoor();
    else if (is(Mansion::RoomKey, Mansion::ClockDoor) || is(Mansion::ShedKey, Mansion::ClockDoor))
        S::Shout("use.wrong.key.on.clock");
    else if (is(Mansion::CanOpener, Mansion::ClockDoor))
        S::Shout("use.canopener.on.clock");
    else if (is(Mansion::Invitation, Mansion::ClockDoor))
        S::Shout("use.invitation.on.clock");
    else if (is(Mansion::Needle, Mansion::ClockDoor))
        S::Shout("use.needle.on.clock");
    else
        CombinationFailed();
}
