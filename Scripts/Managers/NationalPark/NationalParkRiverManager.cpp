/*
 * Handles the river bank: what shows on entry, what an item does when used here, and the drifts
 * downstream. Stored flags carry the state between visits; a loaded raft goes from BodyInRaftFront
 * to BodyInRaftHidden on one tap and to RaftInLake on the next. DoCombination and ClickRaft start
 * the drift routines, which hold General::ActionsInactive until the last place fades, so the raft
 * and the way out refuse taps meanwhile.
 */
#include "Scripts/Managers/NationalPark/NationalParkRiverManager.h"

#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/NationalPark.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysNationalPark.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Model/Achievements.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"

ENGINE_REGISTER_COMPONENT(NationalParkRiverManager);

namespace {
using P = PrefsKeysNationalPark;
// Seconds between one place and the next: the body's five places take 3.75 s, the raft's three
// 2.25 s.
constexpr float kDriftStep = 0.75f;
constexpr const char* kElements = "SceneElements";
}  // namespace

void NationalParkRiverManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<NationalParkBaseManager>();
    t.Operation("PickUpDeadBody", &NationalParkRiverManager::PickUpDeadBody);
    t.Operation("ClickRaft", &NationalParkRiverManager::ClickRaft);
    t.Operation("ClickRiver", &NationalParkRiverManager::ClickRiver);
    t.Operation("GoToEntrance", &NationalParkRiverManager::GoToEntrance);
}

void NationalParkRiverManager::RestoreSceneState() {
    // The body lies on the ground only while none of these puts it elsewhere. PutBodyInGround
    // clears DeadBodyUsed and both raft flags for this reason: one left set would hide the body on
    // the next entry.
    if (Flag(P::BodyInRaftFront) || Flag(P::BodyInRaftHidden) || Flag(P::DeadBodyInRiver) || Flag(P::DeadBodyUsed) ||
        CarryingBody())
        HideItem(Common::DeadBody);
    // Pushing the raft off clears RaftInRiver, so it is hidden here after that as well as before
    // it is first launched.
    if (!Flag(P::RaftInRiver)) HideItem(NationalPark::Raft);
    if (!Flag(P::BodyInRaftFront)) Tools::InitSpriteFadedOut("DeadBodyRaft");
    if (Flag(P::BambooCut)) Tools::InitSpriteFadedOut(NationalPark::BambooForest, true);
    // Only Drift fades these places in, so a drift cut short by leaving is not taken up again on
    // return. The limits 5 and 3 have to match the counts handed to Drift, or a place would show
    // from the start.
    for (int i = 1; i <= 5; ++i) Tools::InitSpriteFadedOut("DeadBodyRiverPos" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) Tools::InitSpriteFadedOut("Raft" + std::to_string(i));
}

// The marker goes with the body, as a restore of the room shows it.
void NationalParkRiverManager::PickUpDeadBody() { PickUpItem(Common::DeadBody, true); }

void NationalParkRiverManager::ClickRiver() { Shout("river.hit.river"); }

void NationalParkRiverManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    // After the win the bamboo goes back whatever it is dropped on, so this stands before the pair
    // is looked at.
    if (Flag(PrefsKeys::Success) && item1->itemName == NationalPark::Bamboo) {
        ReturnBamboo();
        return;
    }
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(NationalPark::BambooForest, NationalPark::Machete)) {
        if (Flag(P::BambooCut) || Flag(PrefsKeys::Success)) {
            Shout("dont.need.that.anymore");
            return;
        }
        // The bamboo comes in first: a full briefcase leaves the forest as it stands.
        if (!AddShown(NationalPark::Bamboo, false)) return;
        if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayMusic(SoundFx::WoodDry, false);
        SetFlag(P::BambooCut, true);
        // Takes back what AddReturnProgressPref notes in ReturnBamboo, since the bamboo is out of
        // its place again.
        Tools::RemoveReturnProgressPref(NationalPark::Bamboo);
        Tools::FadeOutSprite(NationalPark::BambooForest, false, 0.5f);
    } else if (is(NationalPark::Raft, NationalPark::River)) {
        // The raft is not launched a second time once the body has been taken from it.
        if (Flag(P::PickedBodyFromRaft)) {
            Shout("no.need");
            return;
        }
        SoundsManager::PlayEffect(SoundFx::Splash);
        SetFlag(P::RaftInRiver, true);
        Tools::AddProgressPref(P::RaftInRiver, 2.0f);
        HUD::Instance()->RemoveItem(NationalPark::Raft);
        Tools::FadeInSprite(NationalPark::Raft, kElements);
        Tools::SetObjectActive(std::string(NationalPark::Raft) + PrefsKeys::Spot, PrefsKeys::Spotlights);
    } else if (is(Common::DeadBody, NationalPark::River)) {
        // With the raft on the water, a body dropped on the river is loaded onto the raft and
        // nothing is lost. Without it the same drop loses the mission.
        if (Flag(P::RaftInRiver)) {
            AddBodyToRaft();
            return;
        }
        // The flag counts as true until written, and GoToEntrance clears it on any try to leave
        // that is not refused for a drift. The achievement therefore needs the body in the river
        // before the first such try, even one stopped by the canoe guard.
        if (Flag(P::ImmediateDisposal, true)) Achievements::Save(Achievements::IMMEDIATELY_DISPOSAL);
        HUD::Instance()->RemoveItem(Common::DeadBody);
        MarkLost(1);
        if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayMusic(MusicFx::Thriller1, false);
        HUD::Instance()->ShowFinishMission();
        // Set before the drift starts, so the outcome is stored even if the room goes away during
        // the fades.
        SetFlag(P::DeadBodyInRiver, true);
        StartRoutine(ShowBodyRiverFades());
    } else if (is(NationalPark::Raft, NationalPark::DeadBodyBackpack)) {
        LeaveBackpack(NationalPark::DeadBodyBackpack, NationalPark::Backpack, true);
    } else if (is(NationalPark::GrassRiver, NationalPark::DeadBodyBackpack)) {
        LeaveBackpack(NationalPark::DeadBodyBackpack, NationalPark::Backpack, false);
    } else if (is(NationalPark::GrassRiver, NationalPark::DeadBodyBackpackRocks)) {
        LeaveBackpack(NationalPark::DeadBodyBackpackRocks, NationalPark::BackpackRocks, false);
    } else if (is(NationalPark::Raft, NationalPark::DeadBodyBackpackRocks)) {
        LeaveBackpack(NationalPark::DeadBodyBackpackRocks, NationalPark::BackpackRocks, true);
    } else if (is(NationalPark::Raft, Common::DeadBody)) {
        // The pair matches whichever of the two was dragged, so item1 tells them apart: the raft
        // dragged onto the body is refused, the body dragged onto the raft is loaded.
        if (item1->itemName == NationalPark::Raft)
            Shout("pick.her.up.first");
        else
            AddBodyToRaft();
    } else if (is(NationalPark::BambooForest, NationalPark::Bamboo)) {
        ReturnBamboo();
    } else if (is(NationalPark::Backpack, NationalPark::Rocks)) {
        Shout("pick.rocks.first");
    } else if (is(NationalPark::GrassRiver, Common::DeadBody)) {
        PutBodyInGround();
    } else {
        CombinationFailed();
    }
}

// Handles a body still wearing its backpack by splitting the item, then placing the body as a bare
// one would be. For example, DeadBodyBackpackRocks used on GrassRiver leaves BackpackRocks in the
// briefcase and the body on the ground. If the split fails, the body is not placed and no flag
// changes.
void NationalParkRiverManager::LeaveBackpack(const char* body, const char* backpack, bool onRaft) {
    // The body item leaves before the backpack comes in, so the two always fit.
    if (!SplitItem(body, {backpack})) return;
    if (onRaft)
        AddBodyToRaft();
    else
        PutBodyInGround();
}

// Reached from a drop on the raft, from a drop on the river while the raft floats there, and from
// LeaveBackpack. BodyInRaftFront is what makes the next tap on the raft turn it instead of
// reporting it empty.
void NationalParkRiverManager::AddBodyToRaft() {
    SetFlag(P::DeadBodyUsed, true);
    HUD::Instance()->RemoveItem(Common::DeadBody);
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::BodyFall2, SoundFx::BodyFall3});
    SetFlag(P::BodyInRaftFront, true);
    Tools::AddProgressPref(P::BodyInRaftFront, 1.0f);
    Tools::FadeInSprite("DeadBodyRaft", kElements);
}

void NationalParkRiverManager::PutBodyInGround() {
    HUD::Instance()->RemoveItem(Common::DeadBody);
    SetFlag(P::DeadBodyUsed, false);
    SetFlag(P::BodyInRaftHidden, false);
    SetFlag(P::BodyInRaftFront, false);
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::BodyFall2, SoundFx::BodyFall3});
    Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
    Tools::SetObjectActive(std::string(Common::DeadBody) + PrefsKeys::Spot, PrefsKeys::Spotlights);
}

// Puts the forest back as it stood: clearing BambooCut keeps it visible on the next entry and,
// before the win, lets the machete cut it again.
void NationalParkRiverManager::ReturnBamboo() {
    Shout("return.bamboo");
    HUD::Instance()->RemoveItem(NationalPark::Bamboo);
    SoundsManager::PlayEffect(std::vector<SoundFx>{SoundFx::Textile1, SoundFx::Textile2, SoundFx::Textile3});
    Tools::AddReturnProgressPref(NationalPark::Bamboo);
    Tools::FadeInSprite(NationalPark::BambooForest, kElements);
    SetFlag(P::BambooCut, false);
}

// Two taps send a loaded raft off: the first moves the body from front to hidden, the second
// pushes the raft into the lake. An empty raft only gets a shout. `moving` bars a further tap
// until the step in hand has finished.
void NationalParkRiverManager::ClickRaft() {
    if (General::ActionsInactive || moving) return;
    moving = true;
    if (Flag(P::BodyInRaftFront)) {
        SoundsManager::PlayEffect(SoundFx::WaterEnd);
        SetFlag(P::BodyInRaftFront, false);
        SetFlag(P::BodyInRaftHidden, true);
        Tools::AddProgressPref(P::BodyInRaftHidden, 1.0f);
        // `moving` is released by the fade's callback, not here, so a quick second tap cannot push
        // the raft while the body is still fading.
        Tools::FadeOutSprite("DeadBodyRaft", true, 0.35f, Engine::BindTo(this, [this] { moving = false; }));
        Shout("turn.raft.body");
    } else if (Flag(P::BodyInRaftHidden)) {
        Shout("push.raft.body");
        // BodyInRaftHidden stays set after the push, which keeps the body on the ground hidden
        // when the room is restored.
        SetFlag(P::RaftInLake, true);
        SetFlag(P::RaftInRiver, false);
        Tools::AddProgressPref(P::RaftInLake, 1.0f);
        Tools::PlayProgressTune();
        // The routine clears `moving` at its end, so the raft stays locked through the whole
        // drift.
        StartRoutine(ShowRaftRiverFades());
    } else {
        moving = false;
        Shout("hit.raft.empty");
    }
}

Engine::Routine NationalParkRiverManager::ShowRaftRiverFades() {
    // Input is blocked here but given back by Drift, so a new way out of this routine before Drift
    // would leave the room dead to taps.
    General::ActionsInactive = true;
    SoundsManager::PlayEffect(SoundFx::WaterEnd);
    Tools::FadeOutSprite(NationalPark::Raft);
    Tools::SetObjectInactive(std::string(NationalPark::Raft) + PrefsKeys::Spot);
    co_await Drift("Raft", 3);
    moving = false;
}

Engine::Routine NationalParkRiverManager::ShowBodyRiverFades() {
    General::ActionsInactive = true;
    SoundsManager::PlayEffect(SoundFx::Splash);
    co_await Drift("DeadBodyRiverPos", 5);
}

// Downstream through `count` places ("<name>1".."<name><count>"), one after another; input waits.
Engine::Routine NationalParkRiverManager::Drift(std::string name, int count) {
    // `name` is taken by value because the coroutine goes on after the caller's argument may be
    // gone. For "Raft" and 3, Raft1 shows at once, Raft2 replaces it after 0.75 s, Raft3 after 1.5
    // s, and Raft3 fades at 2.25 s.
    std::string previous;
    for (int i = 1; i <= count; ++i) {
        const std::string pos = name + std::to_string(i);
        if (!previous.empty()) Tools::FadeOutSprite(previous);
        Tools::FadeInSprite(pos, kElements);
        previous = pos;
        co_await Engine::WaitForSeconds(kDriftStep);
    }
    // The last place has no successor to fade it, so it goes here. `count` must be at least 1 for
    // there to be a name to fade.
    Tools::FadeOutSprite(previous);
    General::ActionsInactive = false;
}

void NationalParkRiverManager::GoToEntrance() {
    if (General::ActionsInactive) return;
    // A tap refused while something drifts is no try to leave.
    SetFlag(P::ImmediateDisposal, false);
    // A body in the river was marked lost when it was dropped, so the mission only has to finish.
    // Leaving with the body in hand is a loss of its own, marked before finishing.
    if (Flag(P::DeadBodyInRiver)) {
        GameController::Instance()->FinishMission();
    } else if (CarryingBody()) {
        MarkLost(2);
        GameController::Instance()->FinishMission();
    } else if (Held(NationalPark::CanoeWheel)) {
        Shout("canoe.guard");
    } else {
        Tools::LoadScene(Scenes::NationalParkEntrance, SoundFx::FootstepsSnow);
    }
}
