/*
 * Rebuilds the cannon room from saved flags on entry, then answers clicks and item drops by
 * changing the scene, the briefcase and the flags together. A shot arrives as the ShootCanon flag:
 * RestoreSceneState consumes it and starts a timed chain, ShootCanon after half a second and
 * BodyLanded three seconds later, with ActionsInactive set until the landing. The weights behave
 * as a stack, taken from 5 kg down to 50 kg and put back in reverse. Both walking exits first
 * check for a body left in the cannon.
 */
#include "Scripts/Managers/AmusementPark/AmusementParkCanonManager.h"

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/TrackEntry.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Model/ItemsManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AmusementParkCanonManager);

namespace {

// The numbers in the object names do not follow the weights: "WeightStickOver2" goes with the 5 kg
// weight and "WeightStickOver" with the 10 kg ones.
constexpr const char* kStickOver5 = "WeightStickOver2";
constexpr const char* kStickOver10 = "WeightStickOver";
constexpr const char* kWeightShadow = "WeightShadow";
constexpr const char* kBlanketOn = "BlanketOn";
constexpr const char* kBlanketOff = "BlanketOff";
constexpr const char* kTrashcanOpen = "TrashcanOpen";

}  // namespace

// ShootCanon and BodyLanded are registered under the same strings that this class passes to
// Invoke, so keep both spellings in step.
void AmusementParkCanonManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<AmusementParkManager>();
    t.Field("canon", &AmusementParkCanonManager::canon);
    t.Field("rollerCoaster", &AmusementParkCanonManager::rollerCoaster);
    t.Operation("PickUpWeights", &AmusementParkCanonManager::PickUpWeights);
    t.Operation("PickUpBody", &AmusementParkCanonManager::PickUpBody);
    t.Operation("ClickCanon", &AmusementParkCanonManager::ClickCanon);
    t.Operation("ClickBlanket", &AmusementParkCanonManager::ClickBlanket);
    t.Operation("ClickDumbbell", &AmusementParkCanonManager::ClickDumbbell);
    t.Operation("ClickCanonController", &AmusementParkCanonManager::ClickCanonController);
    t.Operation("Right", &AmusementParkCanonManager::Right);
    t.Operation("ToDeposit", &AmusementParkCanonManager::ToDeposit);
    t.Operation("ShootCanon", &AmusementParkCanonManager::ShootCanon);
    t.Operation("BodyLanded", &AmusementParkCanonManager::BodyLanded);
    t.Operation("ReturnWeights", &AmusementParkCanonManager::ReturnWeights);
    // The cast selects the form without parameters and gives the inherited method this class's
    // pointer type.
    t.Operation("CheckLost", static_cast<void (AmusementParkCanonManager::*)()>(&AmusementParkCanonManager::CheckLost));
}

void AmusementParkCanonManager::StartAmbience() {
    if (!Flag(PrefsKeys::Lost)) StartParkAmbience();
}

void AmusementParkCanonManager::RestoreSceneState() {
    // A weight is missing from the stand when it was used elsewhere or lies in the briefcase; both
    // cases must hide it, together with the stick piece over it.
    if (Flag(Keys::Weight5Used) || Held(AP::Weight5)) {
        Deactivate(kStickOver5);
        HideItem(AP::Weight5);
    }
    // One of the three 10 kg pieces in the briefcase is enough to hide the whole set, because the
    // stand shows them as the single object Weight10_1.
    if (Flag(Keys::Weight10Used) || Any10WeightHeld()) {
        Deactivate(kStickOver10);
        HideItem(AP::Weight10_1);
    }
    if (Flag(Keys::Weight50Used) || Held(AP::Weight50)) {
        HideItem(AP::Weight50);
        Tools::InitSpriteFadedOut(kWeightShadow);
        RemoveCharacter(AP::Weights);  // the stand's target and its marker
    }
    const bool inCannon = Flag(Keys::BodyInCannon);
    // BodyInCannon alone does not put the body in the cannon: a body held in the briefcase or
    // recorded in another place wins over it, and the cannon is then shown empty without its body
    // target.
    if (!inCannon || Held(Common::DeadBody) || Flag(Keys::BodyOnSeeSaw) || Flag(Keys::BodyInPot) ||
        Flag(Keys::BodyInPad)) {
        if (Engine::SkeletonAnimation* s = canon.Get()) s->SetAnimation(0, "static", false);
        RemoveCharacter(Common::DeadBody);
    } else if (Engine::SkeletonAnimation* s = canon.Get()) {
        s->SetAnimation(0, "static-body", false);
    }
    const bool blanketOff = Flag(Keys::BlanketOff);
    ShowState(blanketOff, kBlanketOff, kBlanketOn);
    if (!blanketOff) Deactivate(std::string(kBlanketOff) + PrefsKeys::Spot);
    // The request is cleared before the shot plays, so entering the room again does not fire
    // twice. BodyInCannon was read above, so the cannon still shows the loaded pose until the
    // shot, while later clicks and exits already find it empty.
    if (Flag(Keys::ShootCanon)) {
        RemoveCharacter(Common::DeadBody);
        General::ActionsInactive = true;
        SetFlag(Keys::ShootCanon, false);
        SetFlag(Keys::BodyInCannon, false);
        // The firing plays, never the police scene: a test flight's loss ends at the next exit.
        for (const char* cop : {"Cop1", "Cop2", "Evidence"}) Tools::InitSpriteFadedOut(cop);
        Invoke("ShootCanon", 0.5f);
    } else {
        CheckLost();
    }
    // Only the end of a "loop" animation frees the flag that RollerCoaster waits on; other
    // animations ending on this skeleton leave it alone.
    if (Engine::SkeletonAnimation* s = rollerCoaster.Get())
        s->onComplete.Subscribe(Engine::BindTo(this, [this](Engine::TrackEntry& entry) {
            if (entry.animationName().find("loop") != std::string::npos) animationCoasterOnGoing = false;
        }));
    if (!Flag(Keys::TrashcanOpened)) Tools::InitSpriteFadedOut(kTrashcanOpen);
    StartRoutine(RollerCoaster());
}

// Runs without end. While a ride plays it looks again once a second; after the ride it waits a
// random number of seconds, from 4 up, before the next. The flag goes up before the animation
// starts and comes down in the onComplete handler set by RestoreSceneState.
Engine::Routine AmusementParkCanonManager::RollerCoaster() {
    for (;;) {
        if (animationCoasterOnGoing) {
            co_await Engine::WaitForSeconds(1.0f);
            continue;
        }
        co_await Engine::WaitForSeconds(static_cast<float>(Engine::Random::Range(4, 9)));
        animationCoasterOnGoing = true;
        if (Engine::SkeletonAnimation* s = rollerCoaster.Get()) s->SetAnimation(0, "loop", false);
    }
}

void AmusementParkCanonManager::ShootCanon() {
    // Lasts for this visit only and changes what ClickCanon says.
    bodyFired = true;
    Play(SoundFx::Wind2);
    Play(SoundFx::Cannon);
    if (Engine::SkeletonAnimation* s = canon.Get()) s->SetAnimation(0, "shoot", false);
    Invoke("BodyLanded", 3.0f);
}

// Second half of the shot. Actions are released first, so the player gets control back whichever
// way it ended and even without a SoundsManager. The Lost flag, set at the control panel before
// this scene loaded, decides between the landing line and the crash.
void AmusementParkCanonManager::BodyLanded() {
    General::ActionsInactive = false;
    if (!Flag(PrefsKeys::Lost)) {
        Shout("body.landed.on.pad");
        return;
    }
    SoundsManager* sounds = SoundsManager::Instance();
    if (!sounds) return;
    sounds->VolumeDownAndDestroyAudio(ClipName(MusicFx::AmusementParkAmbience));
    sounds->PlaySound(std::vector<SoundFx>{SoundFx::MetalCrash1, SoundFx::MetalCrash2, SoundFx::MetalCrash3});
    sounds->PlaySound(SoundFx::WomanScream);
    sounds->PlayMusic(MusicFx::Thriller1, false);
}

void AmusementParkCanonManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    // After the win a weight may be dropped on any target to go back to the stand.
    if (Flag(PrefsKeys::Success) && IsWeight(item)) return ReturnWeights(item);
    // The Weights target disappears together with the 50 kg weight, so only the lighter ones can
    // be dropped on it. The 50 kg weight returns through PerformingArea or Dumbbell.
    if (IsWeight(item) && (target == AP::PerformingArea || target == AP::Dumbbell ||
                           (target == AP::Weights && item != AP::Weight50)))
        return ReturnWeights(item);
    RunChain(GetCombination(item1, item2), {{Common::DeadBody, AP::Canon, [this] { LoadBody(); }}});
}

// Briefcase and flag have to change together, since RestoreSceneState shows an empty cannon while
// the body is still held. The body object and its marker come back so that PickUpBody can be
// clicked.
void AmusementParkCanonManager::LoadBody() {
    PlayBodyFall();
    HUD::Instance()->RemoveItem(Common::DeadBody);
    SetProgressFlag(Keys::BodyInCannon, 1.0f);
    if (Engine::SkeletonAnimation* s = canon.Get()) s->SetAnimation(0, "fade-in", false);
    Tools::SetObjectActive(Common::DeadBody, PrefsKeys::Items);
    Tools::SetObjectActive(std::string(Common::DeadBody) + PrefsKeys::Spot, PrefsKeys::Spotlights);
}

// Puts weights back from the bottom up, and the order of the branches enforces it. With the 50 kg
// on the stand and the rest in the briefcase, the 5 kg is refused with "put.first.10kg"; a 10 kg
// piece then returns all three at once, and after that the 5 kg is accepted.
void AmusementParkCanonManager::ReturnWeights(const std::string& item) {
    HUD* hud = HUD::Instance();
    if (item == AP::Weight50) {
        Play(SoundFx::MetalHit);
        // The target and marker were removed with this weight; without them the stand could not be
        // clicked for the next pick-up.
        Tools::SetObjectActive(AP::Weights, PrefsKeys::SceneElements);
        Tools::SetObjectActive(std::string(AP::Weights) + PrefsKeys::Spot, PrefsKeys::Spotlights);
        Tools::FadeInSprite(kWeightShadow, PrefsKeys::SceneElements);
        hud->RemoveItem(AP::Weight50);
        Tools::FadeInSprite(AP::Weight50, PrefsKeys::SceneElements);
    } else if (Flag(Keys::Weight50Used) || Held(AP::Weight50)) {
        Shout("put.first.50kg");
    } else if (item == AP::Weight5 && (Flag(Keys::Weight10Used) || Any10WeightHeld())) {
        Shout("put.first.10kg");
    } else if (Is10Weight(item) && All10WeightsHeld()) {
        Play(SoundFx::MetalHit);
        for (const char* w : {AP::Weight10_1, AP::Weight10_2, AP::Weight10_3}) hud->RemoveItem(w);
        Tools::SetObjectActive(kStickOver10, PrefsKeys::SceneElements);
        // One object stands for all three pieces.
        Tools::FadeInSprite(AP::Weight10_1, PrefsKeys::SceneElements);
    } else if (Is10Weight(item)) {
        Shout("put.all.10kg");
    } else if (item == AP::Weight5) {
        Play(SoundFx::MetalHit);
        Tools::SetObjectActive(kStickOver5, PrefsKeys::SceneElements);
        hud->RemoveItem(AP::Weight5);
        Tools::FadeInSprite(AP::Weight5, PrefsKeys::SceneElements);
        // The branches above let the 5 kg weight through only when the others are in place, so
        // this is the one point where the stand is complete again.
        Tools::AddReturnProgressPref(AP::Weight);
    }
}

// Each click takes the next weight still on the stand: 5 kg, then the three 10 kg pieces, then 50
// kg. With nothing left it returns before touching the return progress.
void AmusementParkCanonManager::PickUpWeights() {
    HUD* hud = HUD::Instance();
    // Each step changes the stand only once the briefcase took the weight.
    if (!Flag(Keys::Weight5Used) && !Held(AP::Weight5)) {
        if (!hud->AddItem(AP::Weight5)) return;
        Deactivate(kStickOver5);
    } else if (!Flag(Keys::Weight10Used) && !Any10WeightHeld()) {
        // Room for all three is checked beforehand, because ReturnWeights accepts only the full
        // set. With MAX - 3 items held they just fit; with MAX - 2 the sum is MAX + 1 and nothing
        // is taken.
        if (static_cast<int>(ItemsManager::GetItems().size()) + 3 > ItemsManager::MAX) return Shout("briefcase.full");
        Deactivate(kStickOver10);
        hud->AddItem(AP::Weight10_1);
        hud->AddItem(AP::Weight10_2, true, false, false);
        hud->AddItem(AP::Weight10_3, true, false, false);
    } else if (!Flag(Keys::Weight50Used) && !Held(AP::Weight50)) {
        if (!hud->AddItem(AP::Weight50)) return;
        Tools::FadeOutSprite(kWeightShadow);
        RemoveCharacter(AP::Weights);
    } else {
        return;
    }
    Tools::RemoveReturnProgressPref(AP::Weight);
}

void AmusementParkCanonManager::PickUpBody() {
    // The body stays in the cannon when the briefcase has no room for it.
    if (BriefcaseFull()) return;
    // From here on the exits no longer see a loaded cannon; Right checks the carried body instead.
    SetFlag(Keys::BodyInCannon, false);
    RemoveCharacter(Common::DeadBody);
    if (Engine::SkeletonAnimation* s = canon.Get()) s->SetAnimation(0, "fade-out", false);
    HUD::Instance()->AddItem(Common::DeadBody, true, true, false, false);
}

void AmusementParkCanonManager::ClickCanon() {
    // Has to come before the flag test: the shot already cleared BodyInCannon, so the cannon would
    // otherwise be called simply empty.
    if (bodyFired) return Shout("hit.cannon.body.flown");
    Shout(Flag(Keys::BodyInCannon) ? "hit.cannon.body" : "hit.cannon.empty");
}

// Swaps the two blanket sprites. Clicks are ignored from the start until the fade-out reports its
// end, so the sprites and the flag cannot be toggled in the middle of a swap.
void AmusementParkCanonManager::ClickBlanket() {
    if (moving) return;
    moving = true;
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3});
    auto done = Engine::BindTo(this, [this] { moving = false; });
    // The state before the click: true means this click puts the blanket back, which counts as
    // return progress, and false means it comes off.
    const bool off = Flag(Keys::BlanketOff);
    // The marker follows the blanket, as every entry shows it.
    if (Engine::GameObject* spot = Engine::GameObject::FindGlobal(PrefsKeys::Spotlights))
        if (Engine::GameObject* mark = spot->Find(std::string(kBlanketOff) + PrefsKeys::Spot)) mark->SetActive(!off);
    if (off) {
        Tools::FadeOutSprite(kBlanketOff, General::FadeSpeed, done);
        Tools::FadeInSprite(kBlanketOn, PrefsKeys::SceneElements);
        Tools::AddReturnProgressPref(Keys::BlanketOff);
    } else {
        Tools::FadeOutSprite(kBlanketOn, true, done);
        Tools::FadeInSprite(kBlanketOff, PrefsKeys::SceneElements);
        Tools::RemoveReturnProgressPref(Keys::BlanketOff);
    }
    SetFlag(Keys::BlanketOff, !off);
}

void AmusementParkCanonManager::ClickDumbbell() { Shout("hit.dumbbell.empty"); }

// No body check here, unlike the walking exits: a loaded cannon has to be left this way to be
// fired.
void AmusementParkCanonManager::ClickCanonController() { GoTo(Scenes::AmusementParkCanonZoom); }

// A body in the cannon is tested before one in the briefcase. When LoseAtOnce returns false, the
// walk goes on.
void AmusementParkCanonManager::Right() {
    if (Flag(Keys::BodyInCannon) && LoseAtOnce(6)) return;
    if (Held(Common::DeadBody) && LoseAtOnce(2)) return;
    GoTo(Scenes::AmusementParkToss, SoundFx::Footsteps);
}

// A carried body may pass this way; only one left in the cannon is checked.
void AmusementParkCanonManager::ToDeposit() {
    if (Flag(Keys::BodyInCannon) && LoseAtOnce(6)) return;
    GoTo(Scenes::AmusementParkDepositExterior, SoundFx::Footsteps);
}
