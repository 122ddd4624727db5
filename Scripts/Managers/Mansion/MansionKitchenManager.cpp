/*
 * Runs the kitchen scene: it rebuilds the room from saved flags on entry, decides there whether
 * the cake melts, and handles the taps and the items used in the room. A melt starts a chain of
 * talk, time panel and the chef's exit, with melting_ and General::ActionsInactive set from its
 * start until TimePassedEnd. Killing the chef records a loss in KillChef but leaves the mission
 * open until a door is used, when LeaveBy finishes it. The win comes from DoCombination, once the
 * body pieces go into the sink.
 */
#include "Scripts/Managers/Mansion/MansionKitchenManager.h"

#include <vector>

#include "Engine/Time.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Mansion.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Mansion/MansionState.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(MansionKitchenManager);

namespace {

using Keys = PrefsKeysMansion;
using S = MansionState;

constexpr const char* kCakeNormal = "CakeNormal";
constexpr const char* kChefSpot = "ChefSpot";
constexpr const char* kChefDead = "ChefDead";
constexpr const char* kNeedleBlood = "NeedleBlood";

}  // namespace

void MansionKitchenManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("chef", &MansionKitchenManager::chef);
    t.Field("wind1", &MansionKitchenManager::wind1);
    t.Field("wind2", &MansionKitchenManager::wind2);
    t.Operation("ClickChef", &MansionKitchenManager::ClickChef);
    t.Operation("ShowChefOptions", &MansionKitchenManager::ShowChefOptions);
    t.Operation("ExitChefConversation", &MansionKitchenManager::ExitChefConversation);
    t.Operation("PickUpCanOpener", &MansionKitchenManager::PickUpCanOpener);
    t.Operation("PickUpSpatula", &MansionKitchenManager::PickUpSpatula);
    t.Operation("ClickCake", &MansionKitchenManager::ClickCake);
    t.Operation("ClickSink", &MansionKitchenManager::ClickSink);
    t.Operation("ClickVentilation", &MansionKitchenManager::ClickVentilation);
    t.Operation("ClickLoungeDoor", &MansionKitchenManager::ClickLoungeDoor);
    t.Operation("ClickBackyardDoor", &MansionKitchenManager::ClickBackyardDoor);
    // The lower-case c is part of the registered name, so whatever refers to this operation by
    // name has to spell it the same way.
    t.Operation("TriggerchefAutomaticConversation", &MansionKitchenManager::TriggerchefAutomaticConversation);
    t.Operation("ExitChefAutomaticConversation", &MansionKitchenManager::ExitChefAutomaticConversation);
    t.Operation("MiddleCallback", &MansionKitchenManager::MiddleCallback);
    t.Operation("TimePassedEnd", &MansionKitchenManager::TimePassedEnd);
}

void MansionKitchenManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    RestoreSceneState();
}

void MansionKitchenManager::OnDestroy() {
    BaseManager::OnDestroy();
    // The chef's exit cut short (the game quit mid-way) gives the taps back and takes the panel off.
    if (melting_) {
        // ActionsInactive does not belong to this object and outlives it, so left true it would go
        // on blocking taps after the scene is gone. TimePassedEnd clears melting_, so a chain that
        // ran to its end skips this block.
        melting_ = false;
        General::ActionsInactive = false;
        HUD::Instance()->CloseTimePassed();
    }
}

void MansionKitchenManager::RestoreSceneState() {
    const bool wasMelted = S::Flag(Keys::CakeMelted);
    if (S::ValveOpen(Keys::VentilationKitchen, false)) {
        S::StartVent(wind1, wind2, Keys::VentilationKitchen, "cocina-on");
        // Melting needs the open vent, a result of exactly 1 and a cake still whole. With 2, say,
        // the chef just complains, once; a later entry with 1 can still melt the cake, because the
        // complaint does not set CakeMelted.
        if (Tools::GetCantStovesOn() == 1 && !wasMelted) {
            if (Engine::SkeletonAnimation* c = chef.Get()) c->SetAnimation(0, "sad", true);
            S::SetFlag(Keys::CakeMelted, true);
            // Marks the complaint as made too. Otherwise the next visit, with the cake already
            // melted, would fall into the branch below and play the complaint of a chef who has
            // left.
            S::SetFlag(Keys::ChefComplained, true);
            Tools::AddProgressPref(Keys::CakeMelted, 3.0f);
            melting_ = true;
            TriggerchefAutomaticConversation();
            Tools::InitSpriteFadedOut(kCakeNormal);
        } else if (!S::Flag(Keys::ChefComplained)) {
            S::ShowDialog("chef.cake.melting");
            S::SetFlag(Keys::ChefComplained, true);
        }
    }
    for (const char* item : {Mansion::CanOpener, Mansion::Spatula})
        if (S::Held(item)) HideItem(item);
    // The melting just begun leaves the chef in the room until the time has passed.
    if (!melting_) {
        // Melted on an earlier visit: this repeats the end state that MiddleCallback leaves, with
        // the chef and his spot switched off.
        if (wasMelted) {
            Tools::InitSpriteFadedOut(kCakeNormal);
            if (Engine::GameObject* c = S::ObjectOf(chef)) c->SetActive(false);
            S::Deactivate(kChefSpot);
        } else {
            // The pref key doubles as the name of the melted cake's sprite, so changing the key
            // would also change which sprite is hidden here.
            Tools::InitSpriteFadedOut(std::string(Keys::CakeMelted));
        }
    }
    chef_.skeleton = chef;
    chef_.idles = 4;
    // Track 1 keeps talking apart from track 0, where the "sad" loop is set above.
    chef_.talkTrack = 1;
    WatchCharacter(chef_);
    // Runs after the cake has been dealt with, so a killed chef is switched off whatever state the
    // cake is in. The needle blood stays visible just for a needle kill; for a living chef both
    // sprites start hidden, ready for KillChef to fade them in.
    if (S::Flag(Keys::ChefKilled)) {
        S::Deactivate(kChefSpot);
        if (Engine::GameObject* c = S::ObjectOf(chef)) c->SetActive(false);
        if (!S::Flag(Keys::ChefKilledNeedle)) Tools::InitSpriteFadedOut(kNeedleBlood);
    } else {
        Tools::InitSpriteFadedOut(kChefDead);
        Tools::InitSpriteFadedOut(kNeedleBlood);
    }
}

void MansionKitchenManager::Update() {
    // The chef is not updated while actions are blocked, which covers the whole melted-cake talk
    // and the time panel after it.
    if (!General::ActionsInactive) UpdateCharacter(chef_, Engine::Time::deltaTime());
}

// The chef.

void MansionKitchenManager::ClickChef() { TriggerCharacterConversation(Mansion::Chef, "hit.chef", "show.chef.options"); }

void MansionKitchenManager::ShowChefOptions() { S::ShowOptions("show.chef.options"); }

void MansionKitchenManager::ExitChefConversation() { S::TalkStop(chef); }

// First step of the exit. Actions are blocked before the dialog opens, and nothing in the chain
// gives them back until TimePassedEnd.
void MansionKitchenManager::TriggerchefAutomaticConversation() {
    General::ActionsInactive = true;
    S::ShowDialog("chef.cake.melted");
}

// Second step: the panel gets two callbacks, MiddleCallback to take the chef away and
// TimePassedEnd to give control back. OnDestroy closes the same panel if the scene ends before
// that.
void MansionKitchenManager::ExitChefAutomaticConversation() {
    HUD::Instance()->ShowTimePassed(Tools::GetString("minutes_later", {"5"}),
                                    Engine::Bind(this, &MansionKitchenManager::MiddleCallback),
                                    Engine::Bind(this, &MansionKitchenManager::TimePassedEnd), 3);
}

void MansionKitchenManager::MiddleCallback() {
    if (DialogController* dialog = HUD::Instance()->dialogController.Get()) dialog->ClickEmpty();
    // Talking is stopped while the chef's object is still active; the next line switches it off.
    S::TalkStop(chef);
    if (Engine::GameObject* c = S::ObjectOf(chef)) c->SetActive(false);
    S::Deactivate(kChefSpot);
}

void MansionKitchenManager::TimePassedEnd() {
    General::ActionsInactive = false;
    // From here OnDestroy has nothing left to undo, and a further RestoreSceneState would treat
    // the cake as melted earlier.
    melting_ = false;
    S::Shout("chef.gone");
}

void MansionKitchenManager::KillChef(bool needle) {
    // Written for both kinds of kill, so a blow with the log or shovel stores false and
    // RestoreSceneState then hides the needle blood.
    S::SetFlag(Keys::ChefKilledNeedle, needle);
    if (needle) {
        Tools::FadeInSprite(kNeedleBlood, PrefsKeys::People);
        SoundsManager::PlayEffect(SoundFx::KnifeHit);
    } else {
        SoundsManager::PlayEffect(SoundFx::Hit1);
    }
    SoundsManager::PlayEffect(SoundFx::ManHurt);
    Tools::FadeOutSkeleton(chef.Get(), 0.35f, Mansion::Chef, {});
    // The spot goes at once, while the skeleton is still fading, so the chef cannot be used again
    // through it.
    S::Deactivate(kChefSpot);
    Tools::FadeInSprite(kChefDead, PrefsKeys::People);
    // The loss waits for a door: play goes on in the kitchen until then.
    if (!RecordLoss(7, true)) return;
    // Reached when RecordLoss returns true. This flag is what LeaveBy tests, so from now on either
    // door ends the mission instead of loading a scene.
    S::SetFlag(Keys::ChefKilled, true);
    RecordKill(Mansion::Chef);
}

// Scene operations.

void MansionKitchenManager::PickUpCanOpener() {
    if (!General::ActionsInactive) PickUpItem(Mansion::CanOpener, true);
}

void MansionKitchenManager::PickUpSpatula() {
    if (General::ActionsInactive) return;
    // The spatula is out of reach until the cake has melted; before that the tap just opens a
    // dialog. The can opener has no such condition.
    if (S::Flag(Keys::CakeMelted))
        PickUpItem(Mansion::Spatula, true);
    else
        S::ShowDialog("spatula.chef");
}

void MansionKitchenManager::ClickCake() {
    S::Shout(S::Flag(Keys::CakeMelted) ? "kitchen.hit.cake.melted" : "kitchen.hit.cake.normal");
}

void MansionKitchenManager::ClickSink() {
    if (General::ActionsInactive) return;
    SoundsManager* sounds = SoundsManager::Instance();
    // Taps made while the disposal is still sounding are dropped, so neither the sound nor the
    // remark piles up.
    if (sounds && sounds->IsPlaying(SoundFx::GarbageDisposal)) return;
    SoundsManager::PlayEffect(SoundFx::GarbageDisposal);
    S::Shout("kitchen.hit.sink");
}

void MansionKitchenManager::ClickVentilation() {
    if (!General::ActionsInactive) S::VentRemark(Keys::VentilationKitchen);
}

void MansionKitchenManager::LeaveBy(const std::string& scene, SoundFx sound) {
    // Tested before ActionsInactive, so once the chef is dead a door ends the mission even while
    // actions are blocked.
    if (S::Flag(Keys::ChefKilled)) return GameController::Instance()->FinishMission();
    if (!General::ActionsInactive) LoadScene(scene, sound);
}

void MansionKitchenManager::ClickLoungeDoor() { LeaveBy(Scenes::MansionStairs, SoundFx::WoodDoorClose); }

void MansionKitchenManager::ClickBackyardDoor() { LeaveBy(Scenes::MansionBackyard, SoundFx::WoodDoorOpen); }

// Item use.

void MansionKitchenManager::DoCombination(GridItem* item1, Interactable* item2) {
    // A missing item or target, or a blocked scene, ends here without the failure response of the
    // last branch.
    if (!item1 || !item2 || General::ActionsInactive) return;
    if (PutBackAfterWin(item1, {Mansion::Spatula, Mansion::CanOpener})) return;
    const std::string key = GetCombination(item1, item2);
    // Matches the key against an item and target pair, so each branch below reads as "this item on
    // that target".
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    HUD* hud = HUD::Instance();
    if (is(Mansion::CanOpener, Mansion::KitchenTable)) {
        ReturnItem(Mansion::CanOpener, true);
    } else if (is(Mansion::Spatula, Mansion::KitchenTable)) {
        ReturnItem(Mansion::Spatula, true);
    } else if (is(Mansion::DeadBodyFrozen, Mansion::Sink)) {
        S::Shout("use.dead.body.fronzen.on.sink");
    } else if (is(Common::DeadBody, Mansion::LiquidNitrogen)) {
        // Out first, so the frozen body always finds room.
        SoundsManager::PlayEffect(SoundFx::Gas);
        hud->RemoveItem(Common::DeadBody);
        hud->AddItem(Mansion::DeadBodyFrozen);
    } else if (is(Mansion::DeadBodyFrozen, Mansion::LiquidNitrogen)) {
        S::Shout("use.dead.body.fronzen.on.nitrogen");
    } else if (is(Mansion::Log, Mansion::Chef) || is(Mansion::Shovel, Mansion::Chef)) {
        // The log and the shovel share the blunt kill; the needle below passes true, which adds
        // the blood and the knife sound.
        KillChef(false);
    } else if (is(Mansion::Needle, Mansion::Chef)) {
        KillChef(true);
    } else if (is(Common::DeadBody, Mansion::Sink)) {
        S::Shout("use.dead.body.on.sink");
    } else if (is(Mansion::Chloroform, Mansion::Ventilation)) {
        S::Shout("use.chloroform.on.ventilation");
    } else if (is(Mansion::DeadBodyPieces, Mansion::Sink)) {
        SoundsManager::PlayEffect(SoundFx::GarbageDisposal);
        hud->RemoveItem(Mansion::DeadBodyPieces);
        // The disposal is recorded before Win is called, so the flag and its progress are in place
        // when the win is handled. The intact and the frozen body get a remark at the sink
        // instead.
        S::SetProgressFlag(Keys::DeadBodyDisposed, 1.0f);
        Win();
    } else {
        CombinationFailed();
    }
}
