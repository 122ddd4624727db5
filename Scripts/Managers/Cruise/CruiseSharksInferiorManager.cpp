/*
 * Plays the underwater room, where the saved flags for cage, body and blood choose on entry
 * between the meal, a shark that swims past, a spoken hint and the look after the meal. The meal
 * runs from EatBody through SharkMeal and the time-passed panel to TimePassedEnd, which calls Win.
 * Its outcome is stored at the start of that path, while `eating` and the shared ActionsInactive
 * flag block the exit and the taps until its end. Shoals cross in the background on their own
 * timers, whichever case was chosen.
 */
#include "Scripts/Managers/Cruise/CruiseSharksInferiorManager.h"

#include <functional>
#include <string>

#include "Engine/Random.h"
#include "Engine/Resources.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Cruise.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysCruise.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(CruiseSharksInferiorManager);

namespace {

using Keys = PrefsKeysCruise;

constexpr const char* kCageOpen = "CageOpen";
constexpr const char* kCageClose = "CageClose";
constexpr const char* kBlood = "Blood";
constexpr const char* kBloodBig = "BloodBig";
constexpr const char* kMoney = "Money";

constexpr float kSnapVolume = 0.5f;
constexpr float kShoalDepth = 2.0f;

// A shoal crosses once: to `x` over a whole number of seconds in [minSeconds, maxSeconds], from a
// height drawn in [low, high]; `then` runs when it arrives.
void Cross(Engine::GameObject* shoal, float low, float high, float x, int minSeconds, int maxSeconds,
           std::function<void()> then, Engine::Object* owner) {
    // A missing shoal ends its chain: `then` is dropped, so the second shoal of the pair does not
    // set out either.
    if (!shoal) return;
    Engine::Vector3 p = shoal->transform().localPosition;
    p.y = Engine::Random::Range(low, high);
    p.z = kShoalDepth;
    shoal->transform().localPosition = p;
    // The whole-number Range leaves out its upper end, hence the + 1: 6 and 12 give 6 to 12
    // seconds.
    auto tween = Engine::Tweens::MoveX(shoal, x, static_cast<float>(Engine::Random::Range(minSeconds, maxSeconds + 1)));
    tween.SetTarget(owner);
    // Calling an empty std::function would throw, so the callback is attached only when there is
    // one.
    if (then) tween.OnComplete(std::move(then));
}

}  // namespace

void CruiseSharksInferiorManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<CruiseManager>();
    t.Field("shark", &CruiseSharksInferiorManager::shark);
    t.Field("bubbles", &CruiseSharksInferiorManager::bubbles);
    t.Field("sceneElements", &CruiseSharksInferiorManager::sceneElements);
    t.Field("shoalUp", &CruiseSharksInferiorManager::shoalUp);
    t.Field("shoalUp2", &CruiseSharksInferiorManager::shoalUp2);
    t.Field("shoalDown", &CruiseSharksInferiorManager::shoalDown);
    t.Field("shoalDown2", &CruiseSharksInferiorManager::shoalDown2);
    t.Operation("ClickCage", &CruiseSharksInferiorManager::ClickCage);
    t.Operation("ClickDeadBody", &CruiseSharksInferiorManager::ClickDeadBody);
    t.Operation("Back", &CruiseSharksInferiorManager::Back);
    // The Invoke calls below use InvokeShout, the shoal starts and the snaps by these strings, so
    // a renamed method needs its string kept or changed in both places.
    t.Operation("InvokeShout", &CruiseSharksInferiorManager::InvokeShout);
    t.Operation("StartShoalUp", &CruiseSharksInferiorManager::StartShoalUp);
    t.Operation("StartShoalDown", &CruiseSharksInferiorManager::StartShoalDown);
    t.Operation("Snap2", &CruiseSharksInferiorManager::Snap2);
    t.Operation("Snap3", &CruiseSharksInferiorManager::Snap3);
    t.Operation("Snap4", &CruiseSharksInferiorManager::Snap4);
    t.Operation("ShowBubble1", &CruiseSharksInferiorManager::ShowBubble1);
}

void CruiseSharksInferiorManager::Start() {
    // This object is the template for CreateBubble, which switches on the copies and not the
    // template. It is hidden before the base Start runs.
    if (Engine::SkeletonAnimation* b = bubbles.Get()) b->gameObject()->SetActive(false);
    CruiseManager::Start();
}

void CruiseSharksInferiorManager::StartAmbience() { StartTrack(MusicFx::AmbientOcean, 1.0f, false); }

// What the meal leaves: no body, no blood, the cloud gone and the money that was in the pockets.
void CruiseSharksInferiorManager::ShowAfterMeal(bool eaten) {
    for (const char* name : {Common::DeadBody, kBlood}) Tools::InitSpriteFadedOut(name);
    Show(Common::DeadBody + std::string(PrefsKeys::Spot), false);
    Tools::InitSpriteFadedOut(kBloodBig);
    // Also used for a cage without a body: with `eaten` false only the body and blood are cleared,
    // and the money stays hidden as RestoreSceneState left it.
    if (!eaten) return;
    Tools::SetObjectActive(kMoney, PrefsKeys::Items);
    Tools::SetObjectActive(kMoney + std::string(PrefsKeys::Spot), PrefsKeys::Spotlights);
}

void CruiseSharksInferiorManager::RestoreSceneState() {
    Tools::InitSpriteFadedOut(kBloodBig);
    const bool open = Flag(Keys::CageOpen);
    ShowState(open, kCageOpen, kCageClose);
    const bool eaten = Flag(Keys::BodyEaten);
    if (!eaten) {
        Tools::InitSpriteFadedOut(kMoney);
        Show(kMoney + std::string(PrefsKeys::Spot), false);
    }
    const bool body = Flag(Keys::BodyInCage);
    const bool blood = Flag(Keys::BloodInBody);
    // The order matters: once a finished meal and an empty cage are dealt with, the later cases
    // can take the body as present. Blood and an open cage start the meal on entry, blood behind a
    // closed cage sends the shark past, and a body without blood gets the hint after 2 s.
    if (eaten || !body)
        ShowAfterMeal(eaten);
    else if (blood && open)
        EatBody();
    else if (blood)
        StartRoutine(SharkSwim());
    else {
        Tools::InitSpriteFadedOut(kBlood);
        Invoke("InvokeShout", 2.0f);
    }
    // The upper end is left out, so each pair of shoals sets out 0 to 9 whole seconds after entry,
    // drawn separately.
    Invoke("StartShoalUp", static_cast<float>(Engine::Random::Range(0, 10)));
    Invoke("StartShoalDown", static_cast<float>(Engine::Random::Range(0, 10)));
}

// The win is stored before the meal is shown, and with it the finish button, so that leaving
// early, or the game ending, keeps a mission that can be finished.
void CruiseSharksInferiorManager::EatBody() {
    // On a later entry this flag alone leads to the look after the meal, so the meal is not played
    // twice.
    SetFlag(Keys::BodyEaten, true);
    SetFlag(Keys::BodyInCage, false);
    SetFlag(Keys::BloodInBody, false);
    General::ActionsInactive = true;
    UndoLoss();
    SetFlag(PrefsKeys::Success, true);
    HUD::Instance()->SaveFinishMission();
    // Raised before the routine starts, so that Back and OnDestroy know about the meal from its
    // first moment.
    eating = true;
    StartRoutine(SharkMeal());
}

// The depth jumps to its value at once; only x is animated. Without a shark nothing moves, but the
// calling routine still runs to its end.
void CruiseSharksInferiorManager::Swim(float depth, float x, float seconds) {
    Engine::SkeletonAnimation* s = shark.Get();
    if (!s) return;
    Engine::Vector3 p = s->gameObject()->transform().localPosition;
    p.z = depth;
    s->gameObject()->transform().localPosition = p;
    s->SetAnimation(0, "swim", true);
    Engine::Tweens::MoveX(s->gameObject(), x, seconds).SetTarget(gameObject());
}

Engine::Routine CruiseSharksInferiorManager::SharkMeal() {
    General::ActionsInactive = true;
    StartRoutine(ShowBubblesMovement());
    // The swim lasts 10 s and the wait below 8 s, so the bite begins while the shark still glides
    // towards its goal.
    Swim(-3.0f, -0.76f, 10.0f);
    co_await Engine::WaitForSeconds(8.0f);
    if (Engine::SkeletonAnimation* s = shark.Get()) s->SetAnimation(0, "bite", true);
    StartRoutine(ShowBubblesEating());
    SoundsManager::PlayEffect(SoundFx::BubblesOcean, kSnapVolume);
    SoundsManager::PlayEffect(SoundFx::Snap1, kSnapVolume);
    // The panel is asked for 0.75 s after the first snap, so the second snap comes before it and
    // the last two after it.
    Invoke("Snap2", 0.4f);
    Invoke("Snap3", 0.8f);
    Invoke("Snap4", 1.2f);
    Tools::FadeInSprite(kBloodBig, PrefsKeys::SceneElements, 1.0f);
    co_await Engine::WaitForSeconds(0.75f);
    HUD::Instance()->ShowTimePassed("", Engine::BindTo(this, [this] { MiddleCallback(); }),
                                    Engine::BindTo(this, [this] { TimePassedEnd(); }), 0);
}

// Behind the panel: the body is gone and the shark turns away.
void CruiseSharksInferiorManager::MiddleCallback() {
    ShowAfterMeal(true);
    Engine::SkeletonAnimation* s = shark.Get();
    // The room has already been changed at this point, so a missing shark does not hold back the
    // money.
    if (!s) return;
    // Negating the x scale mirrors the shark, which then faces the way it leaves.
    s->gameObject()->transform().localScale.x *= -1.0f;
    Engine::Tweens::MoveX(s->gameObject(), 21.0f, 8.0f).SetTarget(gameObject());
    s->SetAnimation(0, "swim", true);
}

void CruiseSharksInferiorManager::TimePassedEnd() {
    // Cleared before Win, while the taps stay blocked until Win has returned.
    eating = false;
    Win();
    General::ActionsInactive = false;
}

Engine::Routine CruiseSharksInferiorManager::SharkSwim() {
    if (Engine::SkeletonAnimation* s = shark.Get()) {
        Engine::Vector3 p = s->gameObject()->transform().localPosition;
        // Set ahead of the wait, so the shark does not change depth when Swim starts 2 s later
        // with the same value.
        p.z = -8.0f;
        s->gameObject()->transform().localPosition = p;
    }
    co_await Engine::WaitForSeconds(2.0f);
    StartRoutine(ShowBubblesMovement());
    Swim(-8.0f, -22.6f, 15.0f);
}

Engine::Routine CruiseSharksInferiorManager::ShowBubblesMovement() {
    // The trail follows the shark leftwards, with x going from 11.53 down to 4.53. The last bubble
    // comes at 3.7 + 8 * 0.5 = 7.7 s, just before the bite at 8 s.
    co_await Engine::WaitForSeconds(3.7f);
    for (int i = 0; i < 8; ++i) {
        co_await Engine::WaitForSeconds(0.5f);
        CreateBubble(11.53f - static_cast<float>(i), Engine::Random::Range(-1.53f, -0.45f));
    }
}

Engine::Routine CruiseSharksInferiorManager::ShowBubblesEating() {
    // Twenty bubbles at 0.1 s take 2 s, so they go on after the panel has been asked for.
    for (int i = 0; i < 20; ++i) {
        co_await Engine::WaitForSeconds(0.1f);
        CreateBubble(Engine::Random::Range(-5.5f, -2.5f), Engine::Random::Range(-2.0f, 0.0f));
    }
}

void CruiseSharksInferiorManager::CreateBubble(float x, float y) {
    Engine::SkeletonAnimation* b = bubbles.Get();
    if (!b) return;
    Engine::GameObject* copy = Engine::Instantiate(*b->gameObject(), sceneElements.Get());
    if (!copy) return;
    copy->transform().localPosition = {x, y, -4.0f};
    // The template is hidden and so is its copy, which is switched on once it has been placed.
    copy->SetActive(true);
    if (auto* s = copy->GetComponent<Engine::SkeletonAnimation>())
        s->SetAnimation(0, "bubble-" + std::to_string(Engine::Random::Range(1, 4)), false);
}

void CruiseSharksInferiorManager::ShowBubble1() { CreateBubble(11.53f, -1.1f); }

void CruiseSharksInferiorManager::InvokeShout() { Shout("ocean.sharks.no.blood"); }

void CruiseSharksInferiorManager::StartShoalUp() {
    // The pair takes turns in opposite directions: the second shoal leaves when the first arrives,
    // and its empty callback ends the chain. StartShoalDown mirrors the directions.
    Cross(shoalUp.Get(), -1.0f, 1.0f, -22.6f, 6, 12,
          Engine::BindTo(this, [this] { Cross(shoalUp2.Get(), -1.0f, 1.0f, 23.6f, 6, 11, {}, gameObject()); }),
          gameObject());
}

void CruiseSharksInferiorManager::StartShoalDown() {
    Cross(shoalDown.Get(), -1.0f, 1.2f, 23.6f, 7, 11,
          Engine::BindTo(this, [this] { Cross(shoalDown2.Get(), -1.0f, 1.2f, -22.6f, 6, 12, {}, gameObject()); }),
          gameObject());
}

void CruiseSharksInferiorManager::Snap2() { SoundsManager::PlayEffect(SoundFx::Snap2, kSnapVolume); }
void CruiseSharksInferiorManager::Snap3() { SoundsManager::PlayEffect(SoundFx::Snap3, kSnapVolume); }
void CruiseSharksInferiorManager::Snap4() { SoundsManager::PlayEffect(SoundFx::Snap4, kSnapVolume); }

void CruiseSharksInferiorManager::ClickCage() {
    if (General::ActionsInactive) return;
    if (!Flag(Keys::BodyInCage)) return Shout("ocean.cage.empty");
    if (!Flag(Keys::CageOpen)) return Shout("ocean.cage.closed");
    // Here the body lies in an open cage, so blood is what it lacks; with blood the meal would
    // have started on entry.
    Shout("ocean.body.needs.incentive");
}

void CruiseSharksInferiorManager::ClickDeadBody() {
    if (General::ActionsInactive) return;
    // Blood on a body still in place means the cage is closed, since an open one leads straight to
    // the meal.
    Shout(Flag(Keys::BloodInBody) ? "ocean.cage.closed" : "ocean.body.needs.incentive");
}

void CruiseSharksInferiorManager::DoCombination(GridItem*, Interactable*) { Shout("bring.cage.up"); }

// Not while the shark eats: the win's button comes at the end of the meal.
void CruiseSharksInferiorManager::Back() {
    if (eating || InCutScene()) return;
    // A true result ends the tap here, and the ordinary way up is not taken.
    if (FinishIfLost()) return;
    General::ActionsInactive = false;
    Tools::LoadScene(Scenes::CruiseSharksSuperior);
    StopTrack(MusicFx::AmbientOcean);
}

// A meal cut short (the game closed) leaves the taps of the next room working.
void CruiseSharksInferiorManager::OnDestroy() {
    // The flag is shared and outlives the room, so it is reset only when this room's meal was
    // still holding it.
    if (eating) General::ActionsInactive = false;
    eating = false;
    CruiseManager::OnDestroy();
}
