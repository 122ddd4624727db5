/*
 * Runs the campsite scene: what is on show when it loads, what clicks and item uses do, and the
 * scare that empties it. Progress lives in the park's flags and in what the player holds, and
 * RestoreSceneState rebuilds the scene from both. CampersLeft is the main gate: until it is set,
 * pick-ups and the raft are refused with a shout. Scare sets it and starts a timed chain of
 * conversations and a time lapse, with General::ActionsInactive held true until TimePassedEnd.
 * Talk puts the speaker's name in characterTalking, which FixedUpdate turns into the lipSync state
 * of the three campers.
 */
#include "Scripts/Managers/NationalPark/NationalParkCampManager.h"

#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(NationalParkCampManager);

namespace {
using P = PrefsKeysNationalPark;
// Shares its index with kCamperNames and Camper(): 0, 1 and 2 mean the same camper in all three.
// The first shadow is named after the chair, so these names cannot be built from the campers'
// names.
constexpr const char* kShadows[] = {"ChairShadow", "Camper2Shadow", "Camper3Shadow"};
constexpr const char* kCamperNames[] = {NationalPark::Camper1, NationalPark::Camper2, NationalPark::Camper3};

// Can return null, so callers test the result before use.
DialogController* Dialogs() { return HUD::Instance()->dialogController.Get(); }
}  // namespace

void NationalParkCampManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<NationalParkBaseManager>();
    t.Field("smoke", &NationalParkCampManager::smoke);
    t.Field("camper1", &NationalParkCampManager::camper1);
    t.Field("camper2", &NationalParkCampManager::camper2);
    t.Field("camper3", &NationalParkCampManager::camper3);
    t.Operation("ClickCamper1", &NationalParkCampManager::ClickCamper1);
    t.Operation("ClickCamper2", &NationalParkCampManager::ClickCamper2);
    t.Operation("ClickCamper3", &NationalParkCampManager::ClickCamper3);
    t.Operation("ShowCamperOptions", &NationalParkCampManager::ShowCamperOptions);
    t.Operation("ExitCamperConversation", &NationalParkCampManager::ExitCamperConversation);
    t.Operation("PickUpBackpack", &NationalParkCampManager::PickUpBackpack);
    t.Operation("PickUpCart", &NationalParkCampManager::PickUpCart);
    t.Operation("PickUpSwissArmyKnife", &NationalParkCampManager::PickUpSwissArmyKnife);
    t.Operation("PickUpCanoe", &NationalParkCampManager::PickUpCanoe);
    t.Operation("ClickRaft", &NationalParkCampManager::ClickRaft);
    t.Operation("Back", &NationalParkCampManager::Back);
    // StartSnakeConversation, DelayedExitSnakeConversation and StartTimelapse are also passed to
    // Invoke as strings, so a rename has to change the spelling in both places.
    t.Operation("StartSnakeConversation", &NationalParkCampManager::StartSnakeConversation);
    t.Operation("ExitSnakeConversation1", &NationalParkCampManager::ExitSnakeConversation1);
    t.Operation("DelayedExitSnakeConversation", &NationalParkCampManager::DelayedExitSnakeConversation);
    t.Operation("ExitSnakeConversation2", &NationalParkCampManager::ExitSnakeConversation2);
    t.Operation("StartTimelapse", &NationalParkCampManager::StartTimelapse);
    t.Operation("MiddleCallback", &NationalParkCampManager::MiddleCallback);
    t.Operation("TimePassedEnd", &NationalParkCampManager::TimePassedEnd);
}

// The index must be 0 to 2 and is not checked. The result is null when the scene left that
// reference empty.
Engine::SkeletonAnimation* NationalParkCampManager::Camper(int index) const {
    const Engine::Ref<Engine::SkeletonAnimation>* all[] = {&camper1, &camper2, &camper3};
    return all[index]->Get();
}

void NationalParkCampManager::RestoreSceneState() {
    if (Flag(P::BackpackUsed) || Held(NationalPark::Backpack)) HideItem(NationalPark::Backpack);
    // Combined items count for their parts. Holding CanoeWheel hides both the canoe here and the
    // cart below; holding CartWheel hides the cart but leaves the canoe on the grass.
    if (HeldAny({NationalPark::Canoe, NationalPark::CanoeWheel})) HideItem(NationalPark::Canoe);
    if (HeldAny({NationalPark::Cart, NationalPark::CartWheel, NationalPark::CanoeWheel})) HideItem(NationalPark::Cart);
    if (Held(NationalPark::SwissArmyKnife)) HideItem(NationalPark::SwissArmyKnife);
    if (!Flag(P::RaftInLake)) HideItem(NationalPark::Raft);
    if (Flag(P::CampersLeft)) {
        if (smoke) smoke->SetActive(false);
        HideCampers();
    }
    // Runs for campers who have left as well, so FixedUpdate can walk the three entries without
    // asking whether the campers are still there.
    for (int i = 0; i < 3; ++i) {
        campers_[i].skeleton = Engine::Ref<Engine::SkeletonAnimation>(Camper(i));
        WatchCharacter(campers_[i]);
    }
}

// Shared by the restore and the time lapse, so a reloaded scene matches what the player saw when
// the campers left. The spot goes too; otherwise an absent camper could still be clicked.
void NationalParkCampManager::HideCampers() {
    for (int i = 0; i < 3; ++i) {
        Tools::InitSpriteFadedOut(kShadows[i]);
        if (Engine::SkeletonAnimation* camper = Camper(i)) camper->gameObject()->SetActive(false);
        Tools::SetObjectInactive(std::string(kCamperNames[i]) + PrefsKeys::Spot);
    }
}

void NationalParkCampManager::FixedUpdate() {
    const float step = Engine::Time::fixedDeltaTime();
    for (int i = 0; i < 3; ++i) {
        // Worked out afresh on each step from the one name, so two campers cannot talk at once:
        // with Camper2's name stored, entry 1 gets true and entries 0 and 2 get false.
        campers_[i].lipSync = characterTalking == kCamperNames[i];
        UpdateCharacter(campers_[i], step);
    }
}

// The name is stored even when there is no dialog controller, because ExitCamperConversation later
// uses it to find the speaker.
void NationalParkCampManager::Talk(int index, const std::string& dialog) {
    characterTalking = kCamperNames[index];
    if (DialogController* dialogs = Dialogs()) dialogs->ShowDialog(dialog);
}

void NationalParkCampManager::ClickCamper1() { Talk(0, "hit.camper.1"); }

void NationalParkCampManager::ClickCamper2() { Talk(1, "hit.camper.2"); }

void NationalParkCampManager::ClickCamper3() {
    // This conversation does not go through Talk, so the speaker has to be set here for the lip
    // movement to find him.
    characterTalking = NationalPark::Camper3;
    TriggerCharacterConversation(NationalPark::Camper3, "hit.camper.3", "show.camper.3.options");
}

void NationalParkCampManager::ShowCamperOptions() {
    if (DialogController* dialogs = Dialogs()) dialogs->ShowOptions("show.camper.3.options");
}

// Stops the talk animation on track 1 of whichever camper spoke last. With an empty name nothing
// matches and nothing happens.
void NationalParkCampManager::ExitCamperConversation() {
    for (int i = 0; i < 3; ++i)
        if (characterTalking == kCamperNames[i])
            if (Engine::SkeletonAnimation* camper = Camper(i)) camper->SetAnimation(1, "talk-stop", false);
}

// Common gate for the knife, the cart and the backpack. The canoe has its own version because a
// body may have to come with it.
void NationalParkCampManager::PickUpCampItem(const char* item) {
    if (Flag(P::CampersLeft))
        PickUpItem(item, true);
    else
        Shout("they.are.there");
}

void NationalParkCampManager::PickUpBackpack() { PickUpCampItem(NationalPark::Backpack); }

void NationalParkCampManager::PickUpCart() { PickUpCampItem(NationalPark::Cart); }

void NationalParkCampManager::PickUpSwissArmyKnife() { PickUpCampItem(NationalPark::SwissArmyKnife); }

void NationalParkCampManager::PickUpCanoe() {
    if (!Flag(P::CampersLeft)) {
        Shout("they.are.there");
        return;
    }
    // The body lying in the canoe comes along with it, or both stay when they do not fit.
    if (Flag(P::DeadBodyInCanoeCamp)) {
        // Room for both is checked before the flag is cleared, so a refusal leaves the body still
        // recorded as lying in the canoe.
        if (!Fits("", {Common::DeadBody, NationalPark::Canoe})) return;
        SetFlag(P::DeadBodyInCanoeCamp, false);
        AddShown(Common::DeadBody, false);
    }
    PickUpItem(NationalPark::Canoe, true);
}

void NationalParkCampManager::ClickRaft() { TryToGetRaft(); }

void NationalParkCampManager::Back() {
    if (!General::ActionsInactive) ShowMap();
}

void NationalParkCampManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    // A true result means the item has been dealt with, so the ordinary combinations below must
    // not run on it as well.
    if (PutBackAfterWin(item1, {NationalPark::SwissArmyKnife, NationalPark::Canoe, NationalPark::Cart})) return;
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    auto onAny = [&key](const char* item, std::initializer_list<const char*> targets) {
        return Combinations::EqualsAny(key, item, targets);
    };
    // The sign and the fridge are listed with the campers, so the rattle works on them too. The
    // machete has a shorter list further down, as the sign gets its own answer for it.
    const auto people = {NationalPark::Camper1, NationalPark::Camper2, NationalPark::Camper3, NationalPark::SnakeSign,
                         NationalPark::Fridge};
    if (is(NationalPark::Canoe, NationalPark::GrassCamp)) {
        ReturnItem(NationalPark::Canoe, true);
    } else if (is(NationalPark::Canoe, Common::DeadBody)) {
        HUD::Instance()->RemoveItem(Common::DeadBody);
        AddBodyToKayak();
    } else if (is(NationalPark::Canoe, NationalPark::DeadBodyBackpack)) {
        // The backpack is handed over as the part to keep: the body goes into the canoe and the
        // player is left with the bare backpack, or with BackpackRocks in the next case.
        PutBodyInCanoe(NationalPark::DeadBodyBackpack, NationalPark::Backpack);
    } else if (is(NationalPark::Canoe, NationalPark::DeadBodyBackpackRocks)) {
        PutBodyInCanoe(NationalPark::DeadBodyBackpackRocks, NationalPark::BackpackRocks);
    } else if (is(NationalPark::CanoeWheel, NationalPark::GrassCamp)) {
        UnloadCanoe();
    } else if (onAny(NationalPark::BeanPods, people)) {
        Shout("use.bean.podes.on.people");
    } else if (is(NationalPark::SnakeSign, NationalPark::Machete)) {
        Shout("use.machete.on.snake.sign");
    } else if (onAny(NationalPark::Machete, {NationalPark::Camper1, NationalPark::Camper2, NationalPark::Camper3})) {
        Shout("use.machete.on.campers");
    } else if (onAny(NationalPark::Rattle, people)) {
        // Scare sets this flag at once, so a second rattle gets a shout instead of a second scare
        // and another 2.0 of progress.
        if (Flag(P::CampersLeft))
            Shout("campers.are.gone");
        else
            Scare();
    } else if (is(NationalPark::CartWheel, NationalPark::GrassCamp)) {
        Shout("return.wheel");
    } else if (is(NationalPark::Cart, NationalPark::Canoe)) {
        Shout("wheel.missing");
    } else if (is(NationalPark::CartWheel, NationalPark::Canoe)) {
        Shout("pick.up.canoe");
    } else if (is(NationalPark::SwissArmyKnife, NationalPark::GrassCamp)) {
        ReturnItem(NationalPark::SwissArmyKnife, true);
    } else if (is(NationalPark::Cart, NationalPark::Wheel)) {
        Shout("pick.up.trailer.first");
    } else if (is(NationalPark::CanoeWheel, NationalPark::LakeCamp)) {
        Shout("remove.canoe.trailer");
    } else if (is(NationalPark::Canoe, NationalPark::LakeCamp) || is(NationalPark::Canoe, NationalPark::Raft)) {
        TryToGetRaft();
    } else if (is(NationalPark::Raft, NationalPark::LakeCamp)) {
        Shout("use.raft.on.lake.camp");
    } else if (is(Common::DeadBody, NationalPark::LakeCamp) || is(NationalPark::DeadBodyBackpack, NationalPark::LakeCamp) ||
               is(NationalPark::DeadBodyBackpackRocks, NationalPark::LakeCamp)) {
        Shout("throw.body.to.lake");
    } else {
        CombinationFailed();
    }
}

void NationalParkCampManager::PutBodyInCanoe(const char* body, const char* backpack) {
    // When the split fails, neither the flag nor the sound follows, and the body stays with the
    // player.
    if (!SplitItem(body, {backpack})) return;
    AddBodyToKayak();
}

void NationalParkCampManager::AddBodyToKayak() {
    SoundsManager::PlayEffect(SoundFx::BodyFall2);
    // PickUpCanoe reads this flag to decide whether the body must be picked up together with the
    // canoe.
    SetFlag(P::DeadBodyInCanoeCamp, true);
    Shout("put.body.in.canoe.camp");
}

// The canoe set down on the grass: a canoe with the body in it stays on its trailer, so the body
// is never left behind in a canoe the player no longer holds.
void NationalParkCampManager::UnloadCanoe() {
    if (Flag(P::BodyInCanoe) || Flag(P::BodyBackpackInCanoe) || Flag(P::BodyBackpackRocksInCanoe)) {
        Shout("take.body.out.of.canoe");
        return;
    }
    // The trailer stays in the player's hands as CartWheel. A later restore therefore shows the
    // canoe and still hides the cart, which agrees with the two lines below.
    if (!SplitItem(NationalPark::CanoeWheel, {NationalPark::CartWheel})) return;
    Tools::FadeInSprite(NationalPark::Canoe, PrefsKeys::Items);
    Tools::SetObjectActive(std::string(NationalPark::Canoe) + PrefsKeys::Spot, PrefsKeys::Spotlights);
}

// First link of the chain: one second later camper 3 speaks, then camper 1, who is then
// frightened, and the time lapse follows. Input stays locked throughout, so each link must lead to
// the next or the lock is not released.
void NationalParkCampManager::Scare() {
    General::ActionsInactive = true;
    SoundsManager::PlayEffect(SoundFx::Rattle);
    Tools::AddProgressPref(P::CampersLeft, 2.0f);
    // Set before the campers are out of sight. TryToGetRaft therefore tests ActionsInactive as
    // well, to keep the raft out of reach while they are still there.
    SetFlag(P::CampersLeft, true);
    Invoke("StartSnakeConversation", 1.0f);
}

void NationalParkCampManager::StartSnakeConversation() { Talk(2, "camper3.snake"); }

// The half-second pause separates the two speakers; camper 1 answers when the delayed call
// arrives.
void NationalParkCampManager::ExitSnakeConversation1() { Invoke("DelayedExitSnakeConversation", 0.5f); }

void NationalParkCampManager::DelayedExitSnakeConversation() { Talk(0, "camper1.snake"); }

void NationalParkCampManager::ExitSnakeConversation2() {
    if (Engine::SkeletonAnimation* camper = Camper(0)) camper->SetAnimation(0, "scared", false);
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Shouting, 0.5f, false);
    // Gives the scared animation and the shout half a second before the time lapse begins.
    Invoke("StartTimelapse", 0.5f);
}

void NationalParkCampManager::StartTimelapse() {
    // MiddleCallback is the step that removes the campers, and TimePassedEnd the one that gives
    // control back.
    HUD::Instance()->ShowTimePassed("", Engine::Bind(this, &NationalParkCampManager::MiddleCallback),
                                    Engine::Bind(this, &NationalParkCampManager::TimePassedEnd), 1);
}

void NationalParkCampManager::MiddleCallback() {
    if (DialogController* dialogs = Dialogs()) dialogs->ClickEmpty();
    HideCampers();
    // With no name stored, the next FixedUpdate sets lipSync to false for the three campers.
    characterTalking.clear();
}

void NationalParkCampManager::TimePassedEnd() {
    Shout("that.was.easy");
    // Releases the lock taken in Scare.
    General::ActionsInactive = false;
}

// Reached by clicking the raft and by using the canoe on the lake or the raft. The conditions are
// tested one by one so that the shout names the first thing that is missing.
void NationalParkCampManager::TryToGetRaft() {
    if (!Flag(P::CampersLeft) || General::ActionsInactive) {
        Shout("they.are.there");
    } else if (Held(NationalPark::CanoeWheel)) {
        // Tested before the plain canoe, because a canoe on its trailer is held as CanoeWheel; the
        // other way round the player would be told that a canoe is needed.
        Shout("remove.canoe.trailer");
    } else if (!Held(NationalPark::Canoe)) {
        Shout("need.canoe");
    } else if (!Held(NationalPark::Paddle)) {
        Shout("dont.have.paddle");
    } else if (!Flag(P::RaftInLake)) {
        Shout("no.raft.in.lake");
    } else {
        // Decides how much room is needed: the raft alone, or the raft and the body as two items.
        const bool withBody = Flag(P::BodyInRaftHidden);
        // Raft and body come in together, or nothing moves.
        std::vector<std::string> incoming = {NationalPark::Raft};
        if (withBody) incoming.push_back(Common::DeadBody);
        if (!Fits("", incoming)) return;
        PickUpItem(NationalPark::Raft, true);
        if (withBody) {
            // The body's state moves from hidden in the raft to picked up, so a later trip cannot
            // yield it twice.
            SetFlag(P::BodyInRaftHidden, false);
            SetFlag(P::PickedBodyFromRaft, true);
            Tools::AddProgressPref(P::PickedBodyFromRaft, 1.0f);
            AddShown(Common::DeadBody, true);
            Shout("picked.dead.body.from.raft");
        }
        // From here on another try ends in no.raft.in.lake, and a restore hides the raft.
        SetFlag(P::RaftInLake, false);
    }
}
