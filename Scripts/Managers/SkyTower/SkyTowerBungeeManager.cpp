/*
 * Runs the bungee platform, where the mission is won or lost by what happens to the body. Doctored
 * water makes the attendant leave, FitBody then puts the body in the harness, and ClickBungee
 * settles the outcome by whether the winch is broken. Progress lives in saved flags, which
 * RestoreSceneState turns back into sprites and active objects on each entry. DoCombination routes
 * the items, and the exits check for a body left behind.
 */
#include "Scripts/Managers/SkyTower/SkyTowerBungeeManager.h"

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/SkyTower.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysSkyTower.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(SkyTowerBungeeManager);

namespace {

using P = PrefsKeysSkyTower;

}  // namespace

void SkyTowerBungeeManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<SkyTowerRoom>();
    t.Field("attendant", &SkyTowerBungeeManager::attendant);
    t.Operation("ClickAttendant", &SkyTowerBungeeManager::ClickAttendant);
    t.Operation("ShowAttendantOptions", &SkyTowerBungeeManager::ShowAttendantOptions);
    t.Operation("ExitAttendantConversation", &SkyTowerBungeeManager::ExitAttendantConversation);
    t.Operation("ClickBungee", &SkyTowerBungeeManager::ClickBungee);
    t.Operation("GoToElevator", &SkyTowerBungeeManager::GoToElevator);
    t.Operation("GoToBinoculars", &SkyTowerBungeeManager::GoToBinoculars);
}

void SkyTowerBungeeManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
    // ComeBackFromBungee is cleared at once, so the finish is announced for one return and not on
    // every later entry.
    if (Flag(PrefsKeys::Success) && Flag(P::ComeBackFromBungee)) {
        SetFlag(P::ComeBackFromBungee, false);
        Shout("completion.description");
        HUD::Instance()->ShowFinishMission();
    }
    StartLoop(MusicFx::LoopWind1);
}

void SkyTowerBungeeManager::Update() {
    // Passed on each frame, so the attendant's animation follows the conversation without the
    // click handlers touching attendant_.
    attendant_.stopAnimation = talking;
    UpdateCharacter(attendant_, Engine::Time::deltaTime());
}

void SkyTowerBungeeManager::RestoreSceneState() {
    // The outcome flags are tested first because ClickBungee clears DeadBodyInBungee either way. A
    // won jump hides the harness too and switches the spot off; a failed one leaves the empty
    // harness showing.
    if (Flag(P::DeadBodySimulated)) {
        for (const char* name : {"BungeeDeadBody", "ShadowDeadBody", "BungeeOff", "HarnessEmpty"}) Tools::InitSpriteFadedOut(name);
        Deactivate("BungeeSpot");
        Deactivate(SkyTower::Bungee);
    } else if (Flag(P::DeadBodySimulatedFailed)) {
        for (const char* name : {"BungeeDeadBody", "ShadowDeadBody", "BungeeOff"}) Tools::InitSpriteFadedOut(name);
    } else {
        Tools::InitSpriteFadedOut("HarnessEmpty");
        if (Flag(P::DeadBodyInBungee)) {
            Tools::InitSpriteFadedOut("BungeeOff");
        } else {
            Tools::InitSpriteFadedOut("BungeeDeadBody");
            Tools::InitSpriteFadedOut("ShadowDeadBody");
        }
    }
    // The attendant goes on the next restore, not when the water is swapped. AttendantLeft is set
    // here, so until the player leaves and returns the body items still get
    // "attendant.right.there".
    if (Flag(P::DoctoredWaterUsed)) {
        if (attendant) attendant->gameObject()->SetActive(false);
        SetFlag(P::AttendantLeft, true);
        Tools::InitSpriteFadedOut("ShadowAttendant");
        Deactivate("AttendantSpot");
    }
    // Bound after the block above, which may have switched the attendant's object off.
    attendant_.skeleton = attendant;
    attendant_.idles = 4;
    attendant_.talkTrack = 0;
    WatchCharacter(attendant_);
}

void SkyTowerBungeeManager::ClickAttendant() {
    talking = true;
    TriggerCharacterConversation(SkyTower::Attendant, "hit.attendant", "attendant.options");
}

void SkyTowerBungeeManager::ShowAttendantOptions() { ShowOptions("attendant.options"); }

void SkyTowerBungeeManager::ExitAttendantConversation() {
    talking = false;
    if (Engine::SkeletonAnimation* s = attendant.Get()) {
        s->SetAnimation(0, "talk-stop", false);
        s->SetAnimation(0, "idle-" + std::to_string(Engine::Random::Range(1, 4)), false);
    }
}

void SkyTowerBungeeManager::ClickBungee() {
    // A failed jump is final: this keeps a second tap from reaching the outcome code.
    if (Flag(P::DeadBodySimulatedFailed)) return Shout("body.hanging.bungee");
    if (!Flag(P::DeadBodyInBungee)) return Shout("bungee.hit");
    // The same jump wins with the winch broken and otherwise records loss 6; both then share the
    // finish and the scene change below.
    if (Flag(P::WinchBroken)) {
        Tools::AddProgressPref(P::DeadBodySimulated, 1.0f);
        SetFlag(P::DeadBodySimulated, true);
        SetFlag(PrefsKeys::Success, true);
    } else {
        SetFlag(P::DeadBodySimulatedFailed, true);
        RecordLoss(6, false);
    }
    HUD::Instance()->ShowFinishMission();
    // The body has left the platform, so GoToElevator must no longer treat it as abandoned.
    SetFlag(P::DeadBodyInBungee, false);
    LoadScene(Scenes::SkyTowerFar);
}

void SkyTowerBungeeManager::DestroyAudio() {
    // Does nothing once the sounds manager is gone.
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        for (SoundFx clip : {SoundFx::Wind2, SoundFx::MetalCrash3, SoundFx::WomanScream, SoundFx::CarHorn})
            sounds->DestroyAudioSource(clip);
        sounds->DestroyAudioSource(MusicFx::Thriller1);
        sounds->DestroyAudioSource(MusicFx::Thriller2);
    }
}

void SkyTowerBungeeManager::GoToElevator() {
    // Walking off with the body still in the harness is loss 9, checked before a thrown body or a
    // pending loss ends the mission.
    if (Flag(P::DeadBodyInBungee)) return LoseNow(9);
    if (Flag(P::DeadBodyThrown) || Flag(PrefsKeys::Lost)) return GameController::Instance()->FinishMission();
    DestroyAudio();
    // GoToBinoculars leaves this loop alone, as that scene starts the same one.
    StopLoop(MusicFx::LoopWind1);
    EnterElevator(Scenes::SkyTowerBungee);
}

void SkyTowerBungeeManager::GoToBinoculars() { LoadScene(Scenes::SkyTowerBinoculars); }

// The chair and the glasses come back only when the briefcase takes them.
void SkyTowerBungeeManager::FitBody() {
    // Tested before the swap, so a loss for lacking the Mameluke leaves the briefcase as it was.
    if (!Held(SkyTower::Mameluke)) return LoseNow(3);
    // One item becomes two, so the swap can be refused; nothing is then stored or shown and the
    // player can try again.
    if (!Swap({SkyTower::WheelchairBodyGlasses}, {SkyTower::Wheelchair, SkyTower::Sunglasses}, true)) return;
    SoundsManager::PlayEffect(SoundFx::Harness);
    SetProgressFlag(P::DeadBodyInBungee, 1.0f);
    Tools::FadeInSprite("BungeeDeadBody", PrefsKeys::SceneElements);
    Tools::FadeInSprite("ShadowDeadBody", PrefsKeys::SceneElements);
    Tools::FadeOutSprite("BungeeOff");
}

void SkyTowerBungeeManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    // Both names are copied, so the branches below don't read item1 or item2 after items have been
    // removed.
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    using S = SkyTower;
    const bool left = Flag(P::AttendantLeft);
    if (item == S::DoctoredWater && (target == S::WaterAttendant || target == S::Attendant)) {
        SoundsManager::PlayEffect(SoundFx::WaterDrip);
        SetProgressFlag(P::DoctoredWaterUsed, 1.0f);
        HUD::Instance()->RemoveItem(S::DoctoredWater);
        // The fade-in waits in the callback for the fade-out to end, so the same water sprite
        // seems to be replaced.
        Tools::FadeOutSprite(S::Water, Engine::BindTo(this, [] { Tools::FadeInSprite(SkyTower::Water, PrefsKeys::Items); }));
        return Shout("attendant.did.not.notice");
    }
    if (item == S::Water && target == S::WaterAttendant) return Shout("use.regular.water.attendant");
    if (item == S::Laxative && target == S::WaterAttendant) return Shout("use.laxant.water.attendant");
    if (item == S::WheelchairBodyGlasses && target == S::Bungee) {
        if (left) return FitBody();
        return Shout("attendant.right.there");
    }
    if (item == S::String && target == S::Bungee) return Shout("use.string.on.bungee");
    if (item == S::Gum && target == S::Binoculars) {
        // The gum is not spent here; the binoculars scene reads this flag on entry and removes it
        // there.
        SetFlag(P::SkyTowerBinocularsUseGum, true);
        return LoadScene(Scenes::SkyTowerBinoculars);
    }
    if (item == S::WheelchairBodyGlasses && target == S::City) {
        // Same condition as for the harness: the body can't go over the edge until AttendantLeft
        // is set.
        if (!left) return Shout("attendant.right.there");
        ThrowBody(2.0f, false);
        return;
    }
    CombinationFailed();
}
