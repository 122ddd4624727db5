/*
 * Runs the stretch of road where the body is buried: first a worker and a moving steamroller are
 * in the way, then the player digs, buries and covers. RestoreSceneState splits on PizzaUsed, and
 * either sets up the crew with its engine sound and movement routine or hides it and saves
 * WorkersLeft. GivePizza does not set that second flag, so the room has to be entered again before
 * digging is allowed. DoCombination leads through DigHole, BuryBody and CoverBody; the second
 * records a loss and the third wins the mission.
 */
#include "Scripts/Managers/Diner/DinerRouteManager.h"

#include "Engine/Ease.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Diner.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysDiner.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/Diner/DinerState.h"
#include "Scripts/Model/Combinations.h"
#include "Scripts/Model/Interactable.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(DinerRouteManager);

namespace {

using Keys = PrefsKeysDiner;

constexpr const char* kMount = "Mount";
constexpr const char* kSteamRollerEmpty = "SteamRollerEmpty";
constexpr const char* kWorkerSpot = "WorkerSpot";
constexpr float kCricketsLevel = 0.2f;
constexpr float kEngineLevel = 0.3f;
constexpr float kRollerMoveSeconds = 4.0f;

using State = DinerState;
void TurnOff(Engine::GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

void DinerRouteManager::Describe(Engine::TypeInfo& t) {
    t.Inherit<BaseManager>();
    t.Field("worker", &DinerRouteManager::worker);
    t.Field("steamRoller", &DinerRouteManager::steamRoller);
    t.Operation("PickUpShovel", &DinerRouteManager::PickUpShovel);
    t.Operation("ClickDirt", &DinerRouteManager::ClickDirt);
    t.Operation("ClickHole", &DinerRouteManager::ClickHole);
    t.Operation("ClickDeadBody", &DinerRouteManager::ClickDeadBody);
    t.Operation("ClickSteamRoller", &DinerRouteManager::ClickSteamRoller);
    t.Operation("ClickWorker", &DinerRouteManager::ClickWorker);
    t.Operation("ShowWorkerOptions", &DinerRouteManager::ShowWorkerOptions);
    t.Operation("ExitWorkerConversation", &DinerRouteManager::ExitWorkerConversation);
    t.Operation("ToParking", &DinerRouteManager::ToParking);
    t.Operation("EndRollerMove", &DinerRouteManager::EndRollerMove);
}

void DinerRouteManager::Start() {
    gridManager = HUD::Instance()->gridManager;
    StartAmbience(SoundFx::Crickets, kCricketsLevel);
    RestoreSceneState();
}

void DinerRouteManager::RestoreSceneState() {
    // The shovel lies on the road only after the crew has been given its pizza, and only while the
    // player is not already holding it.
    if (Held(Diner::Shovel) || !Flag(Keys::PizzaUsed)) HideItem(Diner::Shovel);
    // A covered hole shows just the mound. Otherwise the mound is hidden and the flags decide the
    // rest: body in the hole shows both, a dug hole shows the hole alone, and untouched ground
    // shows neither.
    if (Flag(Keys::HoleCovered)) {
        Tools::InitSpriteFadedOut(Common::DeadBody);
        Tools::InitSpriteFadedOut(Diner::Hole);
    } else {
        if (!Flag(Keys::BodyInHole)) {
            if (!Flag(Keys::HoleDigged)) Tools::InitSpriteFadedOut(Diner::Hole);
            Tools::InitSpriteFadedOut(Common::DeadBody);
        }
        Tools::InitSpriteFadedOut(kMount);
    }
    if (Flag(Keys::PizzaUsed)) {
        // The crew took its pizza and is gone, leaving the steamroller parked.
        SetFlag(Keys::WorkersLeft, true);
        if (worker) TurnOff(worker->gameObject());
        if (steamRoller) {
            TurnOff(steamRoller->gameObject());
            steamRoller->SetAnimation(0, "static", false);
        }
        Deactivate(kWorkerSpot);
        // Leaving here skips the engine sound, the worker's animation and the routine, and
        // crewPresent_ is not set, so Update has nothing to do.
        return;
    }
    // GivePizza does not clear this, so the worker goes on being animated for the rest of the
    // visit.
    crewPresent_ = true;
    // The engine is a looping sound, not music: the effects volume governs it.
    if (SoundsManager* sounds = SoundsManager::Instance(); sounds && !sounds->IsPlaying(MusicFx::SteamrollerLoop)) {
        sounds->PlaySound(MusicFx::SteamrollerLoop, kEngineLevel, true);
        Tools::SetPrefFloat(ClipName(MusicFx::SteamrollerLoop), kEngineLevel);
    }
    // The empty roller is the parked one seen after the crew has gone, so it is hidden while the
    // working one moves.
    Tools::InitSpriteFadedOut(kSteamRollerEmpty);
    if (steamRoller) steamRoller->SetAnimation(0, "idle", true);
    // The skeleton must be in place before WatchCharacter, which is given only the state.
    worker_.skeleton = worker;
    WatchCharacter(worker_);
    StartRoutine(SteamRollerRoutine());
}

void DinerRouteManager::Update() {
    if (crewPresent_) UpdateCharacter(worker_, Engine::Time::deltaTime());
}

Engine::Routine DinerRouteManager::SteamRollerRoutine() {
    // The first move comes after its own random wait, so the roller stands idle when the room
    // opens.
    co_await Engine::WaitForSeconds(static_cast<float>(Engine::Random::Range(2, 10)));
    while (true) {
        // A move lasts 4 s and the wait that follows is at least 6 s, so the roller idles for 2 s
        // or more and two moves never overlap.
        MoveSteamRoller();
        // Counted from the start of the move.
        co_await Engine::WaitForSeconds(static_cast<float>(Engine::Random::Range(6, 13)));
    }
}

void DinerRouteManager::MoveSteamRoller() {
    if (!steamRoller) return;
    // The target is the side opposite to inLeft. The flag flips as soon as the move starts, so
    // during the drive it already names the side being approached.
    Engine::Tweens::Move(steamRoller->gameObject(), inLeft ? rightPos : leftPos, kRollerMoveSeconds)
        .SetEase(Engine::Ease::InOutQuart)
        .OnComplete(Engine::Bind(this, &DinerRouteManager::EndRollerMove));
    steamRoller->SetAnimation(0, "run", true);
    SoundsManager::PlayEffect(SoundFx::CarMove);
    inLeft = !inLeft;
}

// Called when the tween completes, to end the looping run animation that MoveSteamRoller started.
void DinerRouteManager::EndRollerMove() {
    if (steamRoller) steamRoller->SetAnimation(0, "idle", true);
}

// Taps.

void DinerRouteManager::PickUpShovel() { PickUpItem(Diner::Shovel, true); }

void DinerRouteManager::ClickDirt() { Shout(Flag(Keys::HoleCovered) ? "road.hit.mount" : "road.hit.dirt"); }

void DinerRouteManager::ClickHole() { Shout(Flag(Keys::HoleCovered) ? "road.hit.mount" : "road.hit.hole"); }

void DinerRouteManager::ClickDeadBody() { Shout("road.hit.dead.body"); }

void DinerRouteManager::ClickSteamRoller() {
    // WorkersLeft is asked here, not PizzaUsed: right after the pizza is given the crew is still
    // in view, so the roller still counts as working.
    Shout(Flag(Keys::WorkersLeft) ? "steam.roller.empty" : "steam.roller.working");
}

void DinerRouteManager::ClickWorker() {
    // Between giving the pizza and coming back to the room the worker can still be tapped, but he
    // no longer talks.
    if (Flag(Keys::PizzaUsed)) {
        Shout("wait.workers.to.leave");
        return;
    }
    TriggerCharacterConversation(Diner::Worker, "hit.worker", "worker.options");
}

void DinerRouteManager::ShowWorkerOptions() {
    ShowOptions("worker.options");
}

void DinerRouteManager::ExitWorkerConversation() {
    if (worker) worker->SetAnimation(1, "talk-stop", false);
}

void DinerRouteManager::ToParking() {
    // The engine and drive sounds are cut before the loss test, so they stop whether the mission
    // ends here or the car park loads.
    if (SoundsManager* sounds = SoundsManager::Instance()) {
        sounds->DestroyAudioSource(MusicFx::SteamrollerLoop);
        sounds->DestroyAudioSource(SoundFx::CarMove);
    }
    // A body left in the open hole ends the mission here, as every other way out does.
    if (FinishIfLost()) return;
    LoadScene(Scenes::DinerParking, SoundFx::Footsteps);
}

// Item use.

void DinerRouteManager::DoCombination(GridItem* item1, Interactable* item2) {
    if (!item1 || !item2) return;
    const std::string dragged = item1->itemName;
    // After a win the shovel goes back wherever it is dropped, ahead of all the pairs below.
    if (dragged == Diner::Shovel && Flag(PrefsKeys::Success)) {
        ReturnItem(Diner::Shovel, true);
        return;
    }
    const std::string key = GetCombination(item1, item2);
    auto is = [&key](const char* a, const char* b) { return Combinations::Equals(key, a, b); };
    if (is(Diner::Pizza, Diner::Worker)) {
        GivePizza();
    } else if (is(Diner::WarningSign, Diner::Shovel)) {
        // The warning sign is the shovel's own place, so it can be put back there before the win
        // too.
        ReturnItem(Diner::Shovel, true);
    } else if (is(Diner::Hole, Common::DeadBody)) {
        BuryBody();
    } else if (is(Diner::Shovel, Diner::Hole)) {
        Shout("use.shovel.on.hole");
    } else if (is(Common::DeadBody, Diner::Dirt)) {
        Shout("use.body.on.dirt");
    } else if (is(Diner::Worker, Diner::Cash)) {
        State::ShowDialog("worker.give.cash");
    } else if (is(Diner::Shovel, Common::DeadBody)) {
        // Only the shovel on the body lying in the hole covers it: the carried body dropped on
        // the shovel lying on the road buries nothing.
        if (dragged == Diner::Shovel && Flag(Keys::BodyInHole) && !Flag(Keys::HoleCovered))
            CoverBody();
        else
            Shout("use.body.on.shovel");
    } else if (is(Diner::Dirt, Diner::Shovel)) {
        // WorkersLeft is saved on entering the room after the pizza, so digging during the visit
        // in which it was given still gets the refusal.
        if (Flag(Keys::WorkersLeft))
            DigHole();
        else
            Shout("workers.right.there");
    } else {
        CombinationFailed();
    }
}

void DinerRouteManager::GivePizza() {
    HUD::Instance()->RemoveItem(Diner::Pizza);
    State::ShowDialog("worker.pizza");
    // This flag reaches further than this room: it brings out the shovel at the next entry, and it
    // stops the car park from treating the carried body as a loss on the way here.
    SetFlag(Keys::PizzaUsed, true);
    Tools::AddProgressPref(Keys::PizzaUsed, 2.0f);
}

void DinerRouteManager::DigHole() {
    // Saved so that the hole is shown again when the room is restored.
    SetFlag(Keys::HoleDigged, true);
    Tools::AddProgressPref(Keys::HoleDigged, 1.0f);
    SoundsManager::PlayEffect(SoundFx::Digging1);
    Tools::FadeInSprite(Diner::Hole, PrefsKeys::SceneElements);
}

void DinerRouteManager::BuryBody() {
    HUD* hud = HUD::Instance();
    hud->RemoveItem(Common::DeadBody);
    // This is the flag that lets the shovel cover the body, and that makes handing over the
    // trucker's keys harmless in the diner.
    SetFlag(Keys::BodyInHole, true);
    Tools::AddProgressPref(Keys::BodyInHole, 1.0f);
    // The body leaves the briefcase and appears in the hole as the sprite that was faded out on
    // entry.
    Tools::FadeInSprite(Common::DeadBody, PrefsKeys::Items);
    PlayBodyFall();
    hud->ShowFinishMission();
    // The body lies in the open hole: finishing now is a loss, covering it undoes that.
    RecordLoss(2, false);
}

void DinerRouteManager::CoverBody() {
    // Saved first; DoCombination tests it, so the shovel cannot cover the body a second time.
    SetFlag(Keys::HoleCovered, true);
    Tools::AddProgressPref(Keys::HoleCovered, 1.0f);
    Tools::FadeInSprite(kMount, PrefsKeys::SceneElements);
    SoundsManager::PlayEffect(SoundFx::Digging2);
    Tools::FadeOutSprite(Common::DeadBody);
    // The mound replaces the hole as well, as the room shows it when entered again.
    Tools::FadeOutSprite(Diner::Hole);
    // Comes last, once the covered hole is saved, and replaces the loss that BuryBody left
    // pending.
    Win();
}
