/*
 * Keeps track of whether the concierge is in, out or just coming back, and draws his door to match
 * on entry. ToInfirmary, ToDeck and Back go through Leave, whose CheckConcierge turns a pending
 * errand into ConciergeGuyOpeningDoor. The next RestoreSceneState reads that flag, starts
 * DoorScene and clears it, so his return plays once. DoorScene runs Melody beside itself and holds
 * the player's actions until the door opens.
 */
#include "Scripts/Managers/Cruise/CruiseConciergeCorridorManager.h"

#include <vector>

#include "Engine/Routine.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseConciergeCorridorManager);

namespace {

using Keys = PrefsKeysCruise;

// The box's recorder, by path: the recorder window is an object of its own.
constexpr const char* kBoxedRecorder = "Items/SoundRecorder";
constexpr const char* kOpenDoor = "OpenDoorConcierge";
constexpr const char* kClosedSpot = "DoorClosedSpot";
constexpr const char* kOpenSpot = "DoorOpenSpot";
constexpr const char* kShadow = "ConciergeShadow";

// These delays overlap. The six tones sound from 0.6 to 3.6 seconds, the spots change at 3.5 and
// the door opens at 5.5, so changing one delay shifts it against the others.
constexpr float kMelodyStart = 0.6f;
constexpr float kToneGap = 0.6f;
constexpr float kUntilSpot = 3.5f;
constexpr float kUntilDoor = 2.0f;

}  // namespace

void CruiseConciergeCorridorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Field("concierge", &CruiseConciergeCorridorManager::concierge);
    t.Operation("ClickSuggestions", &CruiseConciergeCorridorManager::ClickSuggestions);
    t.Operation("ClickWater", &CruiseConciergeCorridorManager::ClickWater);
    t.Operation("ClickKeypad", &CruiseConciergeCorridorManager::ClickKeypad);
    t.Operation("ToConcierge", &CruiseConciergeCorridorManager::ToConcierge);
    t.Operation("ToInfirmary", &CruiseConciergeCorridorManager::ToInfirmary);
    t.Operation("ToDeck", &CruiseConciergeCorridorManager::ToDeck);
    t.Operation("Back", &CruiseConciergeCorridorManager::Back);
}

bool CruiseConciergeCorridorManager::OfficeOpen() {
    // Only one combination closes the office: he has left and the door has not been unlocked.
    return !Flag(Keys::ConciergeGuyLeft) || Flag(Keys::ConciergeDoorUnlocked);
}

void CruiseConciergeCorridorManager::CheckConcierge() {
    // With the door unlocked his return no longer matters, so no door scene is queued and nothing
    // is recorded.
    if (Flag(Keys::ConciergeDoorUnlocked)) return;
    if (Flag(Keys::ConciergeGuyLeft)) {
        // The two flags change together: he stops being away at the moment his return is queued,
        // which makes OfficeOpen true again for the next visit.
        SetFlag(Keys::ConciergeGuyOpeningDoor, true);
        SetFlag(Keys::ConciergeGuyLeft, false);
    }
    if (Flag(Keys::SoundRecorderInSuggestions)) SetFlag(Keys::HasRecordedPassword, true);
}

void CruiseConciergeCorridorManager::RestoreSceneState() {
    if (!Flag(Keys::SoundRecorderInSuggestions)) Show(kBoxedRecorder, false);
    // Read into a local because the flag itself is cleared at the end of this method.
    const bool opening = Flag(Keys::ConciergeGuyOpeningDoor);
    // His return also begins with the door shut, since DoorScene opens it on screen.
    // ConciergeGuyLeft is already false by then, hence the second test.
    if (Flag(Keys::ConciergeGuyLeft) || opening) {
        Tools::InitSpriteFadedOut(kOpenDoor);
        Show(kOpenSpot, false);
    } else {
        Show(kClosedSpot, false);
    }
    if (opening) {
        StartRoutine(DoorScene());
    } else {
        // he is in his office or out on his errand: either way not in the corridor
        if (Engine::SkeletonAnimation* s = concierge.Get()) s->gameObject()->SetActive(false);
        Tools::InitSpriteFadedOut(kShadow);
    }
    // Cleared as soon as the scene has started, so a later visit does not replay it.
    SetFlag(Keys::ConciergeGuyOpeningDoor, false);
}

// He comes back, types his code (the tune the box records) and goes in.
Engine::Routine CruiseConciergeCorridorManager::DoorScene() {
    HoldActions();
    // Started as a routine of its own; awaiting the tune here would add its 3.6 seconds to the
    // waits below.
    StartRoutine(Melody());
    co_await Engine::WaitForSeconds(kUntilSpot);
    // The spots are swapped 2 seconds before the door is seen to open; the held actions cover that
    // gap.
    Show(kClosedSpot, false);
    Tools::SetObjectActive(kOpenSpot, PrefsKeys::Spotlights);
    co_await Engine::WaitForSeconds(kUntilDoor);
    Tools::FadeInSprite(kOpenDoor, PrefsKeys::SceneElements);
    if (Engine::SkeletonAnimation* s = concierge.Get()) Tools::FadeOutSkeleton(s, 0.35f, Cruise::Concierge, {});
    Tools::FadeOutSprite(kShadow);
    SoundsManager::PlayEffect(SoundFx::WoodDoorOpen);
    ReleaseActions();
}

// The keys of his code: 6, 1, 9, 2, 5, 8.
Engine::Routine CruiseConciergeCorridorManager::Melody() {
    co_await Engine::WaitForSeconds(kMelodyStart);
    // The tones have to agree with GetAudio of the keypad, where 6 is Ds, 1 is As, 9 is Fs, 2 is
    // B, 5 is D and 8 is F. If one table changes alone, the recorded tune no longer leads to the
    // right keys.
    const std::vector<SoundFx> tones{SoundFx::Ds, SoundFx::As, SoundFx::Fs, SoundFx::B, SoundFx::D, SoundFx::F};
    for (size_t i = 0; i < tones.size(); ++i) {
        if (i > 0) co_await Engine::WaitForSeconds(kToneGap);
        SoundsManager::PlayEffect(tones[i]);
    }
}

void CruiseConciergeCorridorManager::ClickSuggestions() {
    if (!Flag(Keys::SoundRecorderInSuggestions)) return Shout("hit.suggestions");
    if (!HUD::Instance()->AddItem(Cruise::SoundRecorder)) return;  // full: it stays in the box
    SetFlag(Keys::SoundRecorderInSuggestions, false);
    Tools::AddProgressPref(Keys::SoundRecorderInSuggestions, 1.0f);
}

void CruiseConciergeCorridorManager::ClickWater() { Shout("hit.water.dispenser"); }

void CruiseConciergeCorridorManager::ClickKeypad() {
    if (InCutScene()) return;
    // With the office open the keypad is skipped and the tap leads straight into the room.
    GoTo(OfficeOpen() ? Scenes::CruiseConciergeRoom : Scenes::CruiseConciergePad);
}

// Does not go through Leave, so CheckConcierge is not run and a pending errand stays pending.
void CruiseConciergeCorridorManager::ToConcierge() {
    if (InCutScene() || FinishIfLost()) return;
    if (!OfficeOpen()) return Shout("door.locked");
    GoTo(Scenes::CruiseConciergeRoom, SoundFx::WoodDoorOpen);
}

void CruiseConciergeCorridorManager::Leave(const std::string& scene, SoundFx sound) {
    // Both tests come before CheckConcierge, so a tap during a cut scene or after a loss moves
    // none of his flags.
    if (InCutScene() || FinishIfLost()) return;
    CheckConcierge();
    GoTo(scene, sound);
}

void CruiseConciergeCorridorManager::ToInfirmary() { Leave(Scenes::CruiseInfirmary, SoundFx::WoodDoorOpen); }
void CruiseConciergeCorridorManager::ToDeck() { Leave(Scenes::CruiseDeck, SoundFx::WoodDoorOpen); }
void CruiseConciergeCorridorManager::Back() { Leave(Scenes::CruiseMainHall, SoundFx::Footsteps); }

void CruiseConciergeCorridorManager::DoCombination(GridItem* item1, Interactable* item2) {
    const auto keypadDoor = [] { Shout("door.opens.with.keypad"); };
    const auto openDoor = [] { Shout("no.need.door.open"); };
    const auto tuner = [this] {
        // Carries the request over the scene change: RestoreSceneState of the keypad scene finds
        // the flag, clears it and opens the tuner.
        SetFlag(Keys::OpenTuner, true);
        ClickKeypad();
    };
    const auto full = [] { Shout("kettle.full.of.water"); };
    RunChain(GetCombination(item1, item2),
             {{Cruise::SoundRecorder, Cruise::Suggestions,
               [] {
                   Shout("place.sound.recorder");
                   HUD::Instance()->RemoveItem(Cruise::SoundRecorder);
                   // CheckConcierge looks at this flag when the player leaves; it is what makes a
                   // recording possible.
                   SetProgressFlag(Keys::SoundRecorderInSuggestions, 1.0f);
                   Tools::FadeInSprite(Cruise::SoundRecorder, PrefsKeys::Items);
                   SoundsManager::PlayEffect(SoundFx::MetalHit);
               }},
              {Cruise::KeyCardFirstClass, Cruise::ConciergeDoor, keypadDoor},
              {Cruise::KeyCardThirdClass, Cruise::ConciergeDoor, keypadDoor},
              {Cruise::KeyCardFirstClass, Cruise::InfirmaryDoor, openDoor},
              {Cruise::KeyCardThirdClass, Cruise::InfirmaryDoor, openDoor},
              {Cruise::Tuner, Cruise::ConciergeDoor, tuner},
              {Cruise::Tuner, Cruise::KeyPad, tuner},
              // once per mission: there is one kettle's worth of use for it
              {Cruise::ElectricKettle, Cruise::WaterDispenser,
               [] {
                   if (Flag(Keys::PickedWater)) return Shout("no.need.more.water");
                   // The water counts as taken only after the kettle was swapped, so a failed swap
                   // can be tried again.
                   if (!SplitItem(Cruise::ElectricKettle, {Cruise::ElectricKettleWater})) return;
                   SetFlag(Keys::PickedWater, true);
               }},
              {Cruise::ElectricKettleWater, Cruise::WaterDispenser, full},
              {Cruise::ElectricKettleWaterHot, Cruise::WaterDispenser, full}});
}
