/*
 * Plays the ball-toss stall, where each throw is decided by the item and the target's name.
 * DoCombination first settles the cases that cut across items, such as a dead attendant, an attack
 * or a hit prize, and leaves the rest to the chain. Knocking the pins down starts a timed run:
 * ThrowPaintedBall, then TossGuyReact, then TriggerLostDialog, with actions blocked until the
 * last. Results are saved as flags when they happen, and RestoreSceneState rebuilds the stall from
 * them. Pins and prizes share one skeleton, with the pins on track 0 and each prize on its own
 * track.
 */
#include "Scripts/Managers/AmusementPark/AmusementParkTossManager.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(AmusementParkTossManager);

namespace {

constexpr const char* kBallShadow = "MetallicBallPaintedShadow";
constexpr const char* kDeadTossGuy = "DeadTossGuy";
constexpr const char* kAttendantShadow = "AttendantShadow";

}  // namespace

void AmusementParkTossManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<AmusementParkManager>();
    t.Field("attendant", &AmusementParkTossManager::attendant);
    t.Field("prizes", &AmusementParkTossManager::prizes);
    t.Operation("ClickAttendant", &AmusementParkTossManager::ClickAttendant);
    t.Operation("ShowAttendantOptions", &AmusementParkTossManager::ShowAttendantOptions);
    t.Operation("ExitAttendantConversation", &AmusementParkTossManager::ExitAttendantConversation);
    t.Operation("ClickBalls", &AmusementParkTossManager::ClickBalls);
    t.Operation("ClickPins", &AmusementParkTossManager::ClickPins);
    t.Operation("ClickFakeVomit", &AmusementParkTossManager::ClickFakeVomit);
    t.Operation("PickUpFlyer", &AmusementParkTossManager::PickUpFlyer);
    t.Operation("PickUpMetallicBallPainted", &AmusementParkTossManager::PickUpMetallicBallPainted);
    t.Operation("Left", &AmusementParkTossManager::Left);
    t.Operation("Right", &AmusementParkTossManager::Right);
    t.Operation("FakeVomitWon", &AmusementParkTossManager::FakeVomitWon);
    t.Operation("TossGuyReact", &AmusementParkTossManager::TossGuyReact);
    t.Operation("TriggerLostDialog", &AmusementParkTossManager::TriggerLostDialog);
    t.Operation("PlayManHurtSound", &AmusementParkTossManager::PlayManHurtSound);
}

// Each name is also the stem of other keys, and each animation path takes a suffix. PinkBear gives
// the flag PinkBearDownLoc and the sprite PinkBearShadow, and plays toy-4/toy-4-fall when hit or
// toy-4/toy-4-down on restore, on track 1. Renaming an entry therefore breaks its saves and
// sprites, and reusing a track would let one prize's animation replace another's.
const std::vector<AmusementParkTossManager::Prize>& AmusementParkTossManager::Prizes() {
    static const std::vector<Prize> prizes{
        {"PinkBear", 1, "toy-4/toy-4"}, {"GreenBear", 2, "toy-2/toy-2"}, {"BigBall", 3, "toy-5/toy-5"},
        {"Rabbit", 4, "toy-1/toy-1"}};
    return prizes;
}

void AmusementParkTossManager::Start() {
    Tools::AddOnceReturnProgressPref(AP::Flyer);
    Tools::AddOnceReturnProgressPref(AP::Ball);
    AmusementParkManager::Start();
}

void AmusementParkTossManager::RestoreSceneState() {
    HideIfGone(AP::FakeVomit, Flag(Keys::FakeVomitUsed));
    HideIfGone(AP::Flyer, Flag(Keys::FlyerThrown));
    // The painted ball and its shadow are present only while it lies on the counter after bringing
    // the pins down.
    if (!Flag(Keys::MetallicBallPaintedOnCounter)) {
        Tools::InitSpriteFadedOut(kBallShadow);
        HideItem(AP::MetallicBallPainted);
    }
    if (Flag(Keys::TossGuyKilled)) {
        RemoveCharacter(AP::AttendantToss);
        Tools::InitSpriteFadedOut(kAttendantShadow);
    } else {
        Tools::InitSpriteFadedOut(kDeadTossGuy);
        if (Engine::SkeletonAnimation* s = attendant.Get()) s->SetAnimation(0, "idle", true);
    }
    Engine::SkeletonAnimation* targets = prizes.Get();
    if (Flag(Keys::PinsDownLoc)) {
        RemoveCharacter(AP::Pins);
        // A restored room goes straight to the fallen pose; the fall itself is played only at the
        // throw.
        if (targets) targets->SetAnimation(0, "pines/pines-down", false);
    }
    for (const Prize& prize : Prizes()) {
        if (!Flag(std::string(prize.name) + "DownLoc")) continue;
        Tools::InitSpriteFadedOut(std::string(prize.name) + "Shadow");
        RemoveCharacter(prize.name);
        if (targets) targets->SetAnimation(prize.track, std::string(prize.anim) + "-down", false);
    }
    // The prize is the stall's to give once the pins are down: a dialog cut short (a pause to
    // the menu, a quit) must not leave the player without it.
    if (Flag(Keys::PinsDownLoc) && !PrizeWon() && !Flag(PrefsKeys::Success) && HandOutItem(AP::FakeVomit))
        HideItem(AP::FakeVomit);
    attendantCharacter.skeleton = attendant;
    attendantCharacter.idles = 1;  // no idles: only the lips move
    attendantCharacter.talkTrack = 1;
}

void AmusementParkTossManager::Update() {
    // Once he is dead his sprite has been faded out and removed, so there is nothing left to
    // animate.
    if (!Flag(Keys::TossGuyKilled)) AnimateCharacter(attendantCharacter, AP::AttendantToss, Engine::Time::deltaTime(), true);
}

// Not a silent test: when it returns false the remark has already been made, so callers just
// return.
bool AmusementParkTossManager::Talked() const {
    if (Flag(Keys::TossGuyTalked)) return true;
    Shout("should.talk.toss.guy.first");
    return false;
}

void AmusementParkTossManager::ClickAttendant() {
    if (Flag(Keys::TossGuyKilled)) return Shout("comment.attendant.dead");
    // With the prize held or already used, the talk ends here and the options are not offered
    // again.
    if (PrizeWon()) return ShowDialog("attendant.pins.already.down");
    SetFlag(Keys::TossGuyTalked, true);
    TalkTo(AP::AttendantToss, "hit.attendant", "attendant.options");
}

void AmusementParkTossManager::ShowAttendantOptions() {
    ShowOptions("attendant.options");
}

void AmusementParkTossManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string item = item1->itemName;
    const std::string target = item2->gameObject()->name();
    const bool metal = item == AP::MetallicBall || item == AP::MetallicBallPainted;
    // Looks the target up among the four prizes; end() means it is something else and must not be
    // dereferenced.
    const auto prize = std::find_if(Prizes().begin(), Prizes().end(), [&](const Prize& p) { return target == p.name; });
    const bool stallTarget = target == AP::Pins || target == AP::AttendantToss || prize != Prizes().end();
    // With the attendant dead, any item used on him, the pins or a prize ends the mission. This
    // stands first so that no throw below can still score.
    if (Flag(Keys::TossGuyKilled) && stallTarget) return GameController::Instance()->FinishMission();
    if ((IsWeight(item) || metal) && target == AP::AttendantToss) {
        // With the body in the pot or the mission won, the attack is refused before anything
        // changes.
        if (Flag(Keys::BodyInPot) || Flag(PrefsKeys::Success)) return Shout("do.not.kill");
        return KillAttendant();
    }
    // A metal ball at a prize gets only a remark and stays in the inventory; a plain ball scores
    // the hit. Both need the talk first.
    if (prize != Prizes().end() && (item == AP::Ball || metal)) {
        if (!Talked()) return;
        if (metal) return Shout("should.use.normal.ball");
        return HitPrize(*prize);
    }
    if (metal && target == AP::Balls) return Shout("use.metallicball.on.pile.balls");
    RunChain(GetCombination(item1, item2), {
        {AP::Ball, AP::Pins, [this] { if (Talked()) ThrowBallAtPins(); }},
        {AP::Ball, AP::Balls,
         [this] {
             Play(SoundFx::Textile1);
             BallBack();
             Shout("ball.back.in.pile");
         }},
        {AP::Ball, AP::FakeVomit, [] { Shout("toss.use.ball.on.fake.vomit"); }},
        {AP::MetallicBallPainted, AP::FakeVomit, [] { Shout("toss.use.ball.on.fake.vomit"); }},
        {AP::Flyer, AP::AttendantToss, [] { ShowDialog("toss.throw.flyer.somewhere.else"); }},
        {AP::Ball, AP::AttendantToss, [this] { if (Talked()) ShowDialog("toss.correct.aim"); }},
        {AP::MetallicBall, AP::Pins,
         [this] {
             if (!Talked()) return;
             if (PrizeWon()) return Shout("enough.prizes");
             ShowDialog("toss.use.metalic.ball.on.pins");
         }},
        {AP::MetallicBallPainted, AP::Pins,
         [this] {
             if (!Talked()) return;
             if (PrizeWon()) return Shout("enough.prizes");
             ThrowPaintedBall();
         }},
    });
}

// The plain ball is used up by each throw and goes back to the pile, so the player must take
// another through ClickBalls.
void AmusementParkTossManager::BallBack() {
    HUD::Instance()->RemoveItem(AP::Ball);
    Tools::AddReturnProgressPref(AP::Ball);
}

void AmusementParkTossManager::ThrowBallAtPins() {
    Play(SoundFx::PinsMoving);
    BallBack();
    if (Engine::SkeletonAnimation* s = prizes.Get()) s->SetAnimation(0, "pines/pines-shake", false);
    // The stored count is capped before the addition, so a huge saved value can't overflow:
    // 1,000,000 or more gives 1,000,001, and 6 gives 7.
    const int attempts = std::min(Tools::GetPrefInt(Keys::PinsAttempts, 0), 1000000) + 1;
    Tools::SetPrefInt(Keys::PinsAttempts, attempts);
    // Throw 7 gets its own line, throws 1 to 6, 8 and 9 the usual one, and from the tenth on each
    // throw also saves the achievement. Testing for 10 or more rather than exactly 10 lets a save
    // already past ten still earn it.
    if (attempts >= 10) {
        Achievements::Save(Achievements::PERSEVERANT);
        ShowDialog("toss.use.ball.on.pins");
    } else if (attempts == 7) {
        ShowDialog("toss.perseverant");
    } else {
        ShowDialog("toss.use.ball.on.pins");
    }
}

void AmusementParkTossManager::ThrowPaintedBall() {
    // Blocks the player while the pins fall. TossGuyReact follows after 0.25 seconds and
    // TriggerLostDialog 0.7 seconds later, which lifts the block about 0.95 seconds after the
    // throw; breaking that run would leave actions blocked.
    General::ActionsInactive = true;
    Play(SoundFx::Bowling);
    HUD::Instance()->RemoveItem(AP::MetallicBallPainted);
    if (Engine::SkeletonAnimation* s = prizes.Get()) s->SetAnimation(0, "pines/pines-fall", false);
    // Two records are kept: a global one and the PinsDownLoc flag that RestoreSceneState reads.
    // Both are written before UpdateToss is called, and HitPrize writes its pair in the same
    // order.
    Tools::SetPrefGlobalBool("PinsDown", true);
    SetFlag(Keys::PinsDownLoc, true);
    Achievements::UpdateToss();
    RemoveCharacter(AP::Pins);
    // Saved before the ball is shown again, so a player who leaves during the delay still finds it
    // on the counter.
    SetFlag(Keys::MetallicBallPaintedOnCounter, true);
    // The call goes by name, and the same name is registered in Describe; keep the two in step
    // when renaming.
    Invoke("TossGuyReact", 0.25f);
}

void AmusementParkTossManager::HitPrize(const Prize& prize) {
    const std::string name = prize.name;
    SetFlag(name + "DownLoc", true);
    Play(SoundFx::SoftHit);
    Tools::FadeOutSprite(name + "Shadow");
    BallBack();
    Tools::SetPrefGlobalBool(name + "Down", true);
    RemoveCharacter(name);
    Achievements::UpdateToss();
    if (Engine::SkeletonAnimation* s = prizes.Get()) s->SetAnimation(prize.track, std::string(prize.anim) + "-fall", false);
    ShowDialog("toss.wrong.target");
}

void AmusementParkTossManager::KillAttendant() {
    Shout("comment.killing.toss.guy");
    Tools::FadeInSprite(kDeadTossGuy, PrefsKeys::People);
    Tools::FadeOutSprite(kAttendantShadow);
    if (Engine::SkeletonAnimation* s = attendant.Get()) Tools::FadeOutSkeleton(s, 0.35f, AP::AttendantToss, {});
    // From here on the stall is closed: clicking him gives only a remark, and using an item on him
    // or walking away finishes the mission.
    SetFlag(Keys::TossGuyKilled, true);
    Play(SoundFx::Hit1);
    Invoke("PlayManHurtSound", 0.3f);
    StopParkAmbience();
    LoseByKill(nullptr, "TossGuy", 5);
}

void AmusementParkTossManager::PlayManHurtSound() { Play(SoundFx::ManHurt); }

void AmusementParkTossManager::TossGuyReact() {
    if (Engine::SkeletonAnimation* s = attendant.Get()) s->SetAnimation(0, "surprise", false);
    Tools::FadeInSprite(AP::MetallicBallPainted, PrefsKeys::Items);
    Tools::FadeInSprite(kBallShadow, PrefsKeys::SceneElements);
    Tools::SetObjectActive(std::string(AP::MetallicBallPainted) + PrefsKeys::Spot, PrefsKeys::Spotlights);
    // Set again so the block also holds through the wait for the dialog.
    General::ActionsInactive = true;
    Invoke("TriggerLostDialog", 0.7f);
}

void AmusementParkTossManager::TriggerLostDialog() {
    ShowDialog("toss.pins.down");
    General::ActionsInactive = false;
}

void AmusementParkTossManager::FakeVomitWon() {
    // The prize is given once. RestoreSceneState may have handed it out already, and a used one
    // must not come back.
    if (PrizeWon()) return;
    if (!HUD::Instance()->AddItem(AP::FakeVomit)) return;
    if (Engine::GameObject* spot = Engine::GameObject::FindGlobal(std::string(AP::FakeVomit) + PrefsKeys::Spot))
        spot->SetActive(false);
}

void AmusementParkTossManager::ClickBalls() {
    if (Held(AP::Ball)) return Shout("already.have.ball");
    // If the inventory takes no ball, the return progress stays as it was.
    if (!HUD::Instance()->AddItem(AP::Ball, true, true, true, false)) return;
    Tools::RemoveReturnProgressPref(AP::Ball);
}

void AmusementParkTossManager::PickUpFlyer() {
    if (!HUD::Instance()->AddItem(AP::Flyer, true, true, true, false)) return;
    Tools::RemoveReturnProgressPref(AP::Flyer);
    if (Engine::GameObject* spot = Engine::GameObject::FindGlobal(std::string(AP::Flyer) + PrefsKeys::Spot))
        spot->SetActive(false);
}

void AmusementParkTossManager::PickUpMetallicBallPainted() {
    if (!PickUpItem(AP::MetallicBallPainted, true)) return;
    Tools::FadeOutSprite(kBallShadow);
    // Without this the restore would show the ball on the counter again while the player holds it.
    SetFlag(Keys::MetallicBallPaintedOnCounter, false);
}

void AmusementParkTossManager::ClickPins() {
    Shout(Tools::GetPrefInt(Keys::PinsAttempts, 0) == 0 ? "toss.hit.pins" : "toss.hit.pins.remark");
}

void AmusementParkTossManager::ClickFakeVomit() { Shout("toss.hit.fake.vomit"); }

void AmusementParkTossManager::Leave(const std::string& scene) {
    // After the killing neither side exit leads to another room; both end the mission.
    if (Flag(Keys::TossGuyKilled)) return GameController::Instance()->FinishMission();
    GoTo(scene, SoundFx::Footsteps);
}

void AmusementParkTossManager::Left() { Leave(Scenes::AmusementParkCanon); }

void AmusementParkTossManager::Right() { Leave(Scenes::AmusementParkHountedHouseExterior); }
