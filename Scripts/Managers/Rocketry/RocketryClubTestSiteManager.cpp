/*
 * Builds up the rocket step by step and launches it. The order is kept by flags: the rocket goes
 * on its base, the ladder must stand before the band goes on, and only then do the body and the
 * NOS go in, in either order. StandingAnimation turns these flags into the clip to show, so each
 * step stores its flag before refreshing the rocket. A launch stores the win, plays three clips
 * and loads the space scene; RestoreSceneState calls Win when the player is next here.
 */
#include "Scripts/Managers/Rocketry/RocketryClubTestSiteManager.h"

#include "Engine/GameObject.h"
#include "Engine/SkeletonData.h"
#include "Engine/TrackEntry.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Model/GridItem.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(RocketryClubTestSiteManager);

namespace {

constexpr const char* kLadderShadow = "LadderShadow";
constexpr const char* kLadderSpot = "LadderSpot";
constexpr const char* kRocketShadow = "RocketShadow";
constexpr float kCricketsVolume = 0.2f;

}  // namespace

void RocketryClubTestSiteManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<RocketryManager>();
    t.Field("rocket", &RocketryClubTestSiteManager::rocket);
    t.Field("buttonUnpressed", &RocketryClubTestSiteManager::buttonUnpressed);
    t.Field("buttonPressed", &RocketryClubTestSiteManager::buttonPressed);
    t.Operation("PickUpLadder", &RocketryClubTestSiteManager::PickUpLadder);
    t.Operation("ClickRocket", &RocketryClubTestSiteManager::ClickRocket);
    t.Operation("ClickButton", &RocketryClubTestSiteManager::ClickButton);
    t.Operation("Back", &RocketryClubTestSiteManager::Back);
}

void RocketryClubTestSiteManager::OnDestroy() {
    // Both sequences are stopped before the base class cleans up, so neither fires its callback
    // for a manager that is going away.
    if (button_.IsActive()) button_.Kill();
    if (launchTimeout_.IsActive()) launchTimeout_.Kill();
    RocketryManager::OnDestroy();
}

void RocketryClubTestSiteManager::StartAmbience() { BaseManager::StartAmbience(SoundFx::Crickets, kCricketsVolume); }

// Without the band the other two flags do not count, as DoCombination lets neither be set before
// it. With the band and the NOS but no body the result is "static-suncho-nos".
std::string RocketryClubTestSiteManager::StandingAnimation() const {
    if (!Flag(Keys::BandUsed)) return "static";
    const bool body = Flag(Keys::BodyInRocket);
    const bool nos = Flag(Keys::NOSUsed);
    if (body && nos) return "static-cuerpo-suncho-nos";
    if (body) return "static-cuerpo-suncho";
    if (nos) return "static-suncho-nos";
    return "static-suncho";
}

void RocketryClubTestSiteManager::ShowRocket(const std::string& animation) {
    // Plays on track 0 with looping off, so a launch clip runs through once and its end can start
    // the next one.
    if (Engine::SkeletonAnimation* r = rocket.Get()) r->SetAnimation(0, animation, false);
}

void RocketryClubTestSiteManager::RestoreSceneState() {
    if (Engine::GameObject* pressed = buttonPressed.Get()) pressed->SetActive(false);
    // The ladder stays in view only if LadderUsedTestSite is set and LadderInFlat is not.
    const bool ladderElsewhere = Flag(Keys::LadderInFlat) ||
                                 ((Flag(Keys::LadderUsedClub) || Held(R::Ladder)) && !Flag(Keys::LadderUsedTestSite)) ||
                                 !Flag(Keys::LadderUsedTestSite);
    if (ladderElsewhere) {
        HideItem(R::Ladder);
        Tools::SetObjectInactive(kLadderShadow);
    }
    Engine::SkeletonAnimation* r = rocket.Get();
    // Takeoff clears RocketInPosition and sets BodyInSpace; either one is enough to leave the base
    // empty, shadow included.
    if (!Flag(Keys::RocketInPosition) || Flag(Keys::BodyInSpace)) {
        if (r) r->gameObject()->SetActive(false);
        Tools::SetObjectInactive(kRocketShadow);
    }
    ShowRocket(StandingAnimation());
    // The handler hears the end of whatever clip the rocket plays, standing ones included;
    // LaunchStepDone picks out the launch clips by name.
    if (r)
        r->onComplete.Subscribe(
            Engine::BindTo(this, [this](Engine::TrackEntry& entry) { LaunchStepDone(entry.animationName()); }));
    // Set at takeoff and cleared before Win, so one launch leads to one call of Win.
    if (Flag(Keys::SpaceProcessed)) {
        SetFlag(Keys::SpaceProcessed, false);
        Win();
    }
}

void RocketryClubTestSiteManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const bool ladder = Flag(Keys::LadderUsedTestSite);
    const bool band = Flag(Keys::BandUsed);
    // Names the first thing missing: without the ladder the rocket's middle is out of reach, and
    // with it only the band can still be lacking.
    const std::string unreachable = ladder ? "need.something.to.attach" : "cant.reach.middle.rocket";
    RunChain(GetCombination(item1, item2), {
        {R::Rocket, R::Band,
         [this, ladder] {
             if (!ladder) return Shout("cant.reach.middle.rocket");
             Play(SoundFx::Textile1);
             HUD::Instance()->RemoveItem(R::Band);
             SetProgressFlag(Keys::BandUsed, 1.0f);
             ShowRocket(StandingAnimation());
         }},
        {R::Rocket, Common::DeadBody,
         [this, ladder, band, unreachable] {
             if (!ladder || !band) return Shout(unreachable);
             ClimbIn(Keys::BodyInRocket, Common::DeadBody, SoundFx::BodyFall1);
         }},
        {R::Rocket, R::NOS,
         [this, ladder, band, unreachable] {
             if (!ladder || !band) return Shout(unreachable);
             ClimbIn(Keys::NOSUsed, R::NOS, SoundFx::MetalHit);
         }},
        {R::Rocket, R::Ladder,
         [] {
             Play(SoundFx::MetalMechanism1);
             Tools::FadeInSprite(kLadderShadow, PrefsKeys::SceneElements);
             Tools::FadeInSprite(R::Ladder, PrefsKeys::Items);
             HUD::Instance()->RemoveItem(R::Ladder);
             Tools::SetObjectActive(kLadderSpot, PrefsKeys::Spotlights);
             SetProgressFlag(Keys::LadderUsedTestSite, 1.0f);
         }},
        {R::CargoRocket, R::RocketBase,
         [this] {
             // The carried item splits here: the rocket stays on the base and the cargo goes back
             // into the briefcase.
             Play(SoundFx::MetalHitShort);
             Tools::FadeInSprite(kRocketShadow, PrefsKeys::SceneElements);
             if (Engine::SkeletonAnimation* r = rocket.Get()) {
                 // RestoreSceneState switched the rocket's object off, so it must be active again
                 // before it can fade in.
                 r->gameObject()->SetActive(true);
                 Tools::FadeInSkeleton(r);
             }
             HUD::Instance()->RemoveItem(R::CargoRocket);
             HUD::Instance()->AddItem(R::Cargo, true, false, false, false);
             SetProgressFlag(Keys::RocketInPosition, 1.0f);
             ShowRocket(StandingAnimation());
         }},
        {R::Cargo, R::RocketBase, [] { Shout("rocket.missing"); }},
        {R::Rocket, R::Wrench, [] { Shout("use.wrench.on.rocket"); }},
        {R::Cargo, R::Rocket, [] { Shout("rocket.alread.in.place"); }},
    });
}

// The flag has to be stored before ShowRocket, because StandingAnimation reads it. With the band
// on, putting the body in gives "static-cuerpo-suncho", and the NOS after it
// "static-cuerpo-suncho-nos".
void RocketryClubTestSiteManager::ClimbIn(const std::string& flag, const std::string& item, SoundFx sound) {
    HUD::Instance()->RemoveItem(item);
    Play(sound);
    SetProgressFlag(flag, 1.0f);
    ShowRocket(StandingAnimation());
}

void RocketryClubTestSiteManager::ButtonEffect() {
    Engine::GameObject* up = buttonUnpressed.Get();
    Engine::GameObject* down = buttonPressed.Get();
    if (up) up->SetActive(false);
    if (down) down->SetActive(true);
    Play(SoundFx::BigButton);
    // An earlier press must not release the button for a later one. With presses at 0 and 0.15
    // seconds, the first sequence would let go at 0.2, only 0.05 after the second press.
    if (button_.IsActive()) button_.Kill();
    button_ = Engine::Tweens::NewSequence();
    button_.AppendInterval(0.2f).AppendCallback(Engine::BindTo(this, [this] {
        // The objects are fetched anew, since either may have gone during the interval.
        if (Engine::GameObject* u = buttonUnpressed.Get()) u->SetActive(true);
        if (Engine::GameObject* d = buttonPressed.Get()) d->SetActive(false);
    }));
    button_.SetTarget(gameObject());
}

void RocketryClubTestSiteManager::ClickButton() {
    if (Flag(PrefsKeys::Success)) return Shout("click.rocket.button.on.success");
    if (General::ActionsInactive) return;
    // The button moves even if nothing can be launched; the message then tells what is lacking.
    ButtonEffect();
    if (!Flag(Keys::RocketInPosition)) return Shout("no.rocket.on.site");
    const bool body = Flag(Keys::BodyInRocket);
    if (body && Flag(Keys::NOSUsed)) return RocketTakeoff();
    // Reached with the body or the NOS missing. The body alone lacks impulse; the NOS alone, or
    // neither, gives the cargo message.
    Shout(body ? "hit.rocket.needs.impulse" : "hit.rocket.cargo.missing");
}

// The win is stored the moment the rocket leaves; space shows it.
void RocketryClubTestSiteManager::RocketTakeoff() {
    Play(SoundFx::Rocket);
    // Keeps the button, the rocket, the ladder and the way back from reacting during the flight.
    // ProcessSuccess lifts it again.
    General::ActionsInactive = true;
    SetProgressFlag(Keys::BodyInSpace, 1.0f);
    // These go together with BodyInSpace, so leaving at any moment from here on restores an empty
    // base and not a loaded rocket.
    SetFlag(Keys::RocketInPosition, false);
    SetFlag(Keys::BodyInRocket, false);
    StopTrack(MusicFx::Thriller2);
    StopTrack(MusicFx::Thriller1);
    UndoLoss();
    SetFlag(PrefsKeys::Success, true);
    SetFlag(Keys::SpaceProcessed, true);
    ShowRocket(kLaunch[0]);
    // Should a clip's end never be heard, the launch still ends after the three clips' length.
    float length = 0.0f;
    // Clips of 1, 2.5 and 1.5 seconds add up to 5, and the timeout fires at 5.1. A clip that is
    // not found adds nothing, and with no skeleton data the wait is just 0.1 seconds.
    if (Engine::SkeletonAnimation* r = rocket.Get())
        if (const Engine::SkeletonData* data = r->data())
            for (const char* clip : kLaunch)
                if (const auto* a = data->FindAnimation(clip)) length += a->duration;
    launchTimeout_ = Engine::Tweens::NewSequence();
    launchTimeout_.AppendInterval(length + 0.1f).AppendCallback(Engine::BindTo(this, [this] { ProcessSuccess(); }));
    launchTimeout_.SetTarget(gameObject());
}

// Each launch clip starts the next when it ends, and the third ends the launch. The name only has
// to contain the clip's name, and other clips are ignored.
void RocketryClubTestSiteManager::LaunchStepDone(const std::string& animation) {
    if (animation.find(kLaunch[0]) != std::string::npos) return ShowRocket(kLaunch[1]);
    if (animation.find(kLaunch[1]) != std::string::npos) return ShowRocket(kLaunch[2]);
    if (animation.find(kLaunch[2]) != std::string::npos) ProcessSuccess();
}

void RocketryClubTestSiteManager::ProcessSuccess() {
    // Both the last clip's end and the timeout lead here; whichever comes first does the work, so
    // the space scene is loaded once.
    if (launched_) return;
    launched_ = true;
    if (launchTimeout_.IsActive()) launchTimeout_.Kill();
    // The flag is not part of this manager and would otherwise go on blocking actions in the next
    // scene.
    General::ActionsInactive = false;
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSource(SoundFx::Crickets);
    LoadScene(Scenes::RocketrySpace);
}

void RocketryClubTestSiteManager::ClickRocket() {
    if (General::ActionsInactive) return;
    // Reads the same flags as StandingAnimation, so the text fits the rocket the player sees. With
    // the band on, the NOS alone still lacks its cargo.
    if (!Flag(Keys::BandUsed)) return Shout("hit.rocket.general");
    const bool body = Flag(Keys::BodyInRocket);
    const bool nos = Flag(Keys::NOSUsed);
    if (body && nos) return Shout("hit.rocket.ready.to.fly");
    if (body) return Shout("hit.rocket.needs.impulse");
    Shout(nos ? "hit.rocket.cargo.missing" : "hit.rocket.only.band");
}

void RocketryClubTestSiteManager::PickUpLadder() {
    if (General::ActionsInactive || BriefcaseFull()) return;
    // The shadow and the flag change only after the pickup has worked; a refused one leaves the
    // ladder standing for this visit and the next.
    if (!PickUpItem(R::Ladder, true)) return;
    Tools::FadeOutSprite(kLadderShadow);
    SetFlag(Keys::LadderUsedTestSite, false);
}

void RocketryClubTestSiteManager::Back() {
    // Leaving during the flight would cut in before ProcessSuccess loads the space scene.
    if (General::ActionsInactive) return;
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSource(SoundFx::Crickets);
    GoTo(Scenes::RocketryClubInterior, SoundFx::Footsteps);
}
