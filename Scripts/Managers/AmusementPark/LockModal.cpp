/*
 * Runs the window in which the deposit door's lock is picked by pressing seven pins in the right
 * order. ClickLock moves the pick, PinReached records the pin once the pick arrives, and PinUp
 * opens the lock when a rising pin's animation ends. The presses so far are kept as a list that
 * must stay a prefix of the correct order. Once the lock opens, locked stops further presses and
 * closing, and EnterDeposit loads the next scene.
 */
#include "Scripts/Managers/AmusementPark/LockModal.h"

#include "Engine/GameObject.h"
#include "Engine/TrackEntry.h"
#include "Engine/Tweens.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Constants/General.h"
#include "Scripts/Constants/Items/AmusementPark.h"
#include "Scripts/Constants/Prefs/PrefsKeysAmusementPark.h"
#include "Scripts/Constants/Scenes.h"
#include "Scripts/Managers/RoomHelpers.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/MusicFx.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(LockModal);

namespace {

constexpr const char* kPickId = "lock_pick";

}  // namespace

void LockModal::Describe(Engine::TypeInfo& t) {
    t.Field("gears", &LockModal::gears);
    t.Field("locks", &LockModal::locks);
    t.Field("pin", &LockModal::pin);
    t.Operation("Show", &LockModal::Show);
    t.Operation("Close", &LockModal::Close);
    t.Operation("ClickLock", &LockModal::ClickLock);
    t.Operation("EnterDeposit", &LockModal::EnterDeposit);
}

void LockModal::Awake() { gameObject()->SetName("LockModal"); }

void LockModal::OnDestroy() {
    StopPicks();
    window_.Drop(this);
}

void LockModal::Show() { window_.Show(this, Engine::Bind(this, &LockModal::Close)); }

void LockModal::Close() {
    // After the lock opens the window must survive until the delayed EnterDeposit, so closing is
    // refused.
    if (locked) return;
    StopPicks();
    MapWindow::SetPanelAlpha(this, 0.0f);
    window_.Close(this);
    Engine::Destroy(gameObject());
}

// The pick's runs belong to the window: closing it stops them before they reach their pins.
void LockModal::StopPicks() {
    for (Engine::Sequence& run : picks_)
        if (run.IsActive()) run.Kill();
    picks_.clear();
}

void LockModal::ClickLock(int num) {
    if (locked || num < 0 || num > 6) return;
    Engine::GameObject* pick = pin.Get();
    // With no pick to move, the press counts at once.
    if (!pick) return PinReached(num);
    // Finished runs are dropped here, so the list doesn't grow with each click.
    std::erase_if(picks_, [](const Engine::Sequence& run) { return !run.IsActive(); });
    Engine::Sequence run = Engine::Tweens::NewSequence();
    // Pins stand 142 units apart: pin 0 is at -1019, pin 3 at -593 and pin 6 at -167. The press
    // counts after the 0.3 second slide, before the pick's vertical movement.
    run.Append(Engine::Tweens::MoveLocalX(pick, static_cast<float>(num * 142 - 1019), 0.3f))
        .AppendCallback(Engine::BindTo(this, [this, num] { PinReached(num); }))
        .Append(Engine::Tweens::MoveLocalY(pick, -328.0f, 0.2f))
        .Append(Engine::Tweens::MoveLocalY(pick, -407.0f, 0.2f));
    run.SetId(kPickId).SetTarget(gameObject());
    picks_.push_back(run);
}

void LockModal::PinReached(int num) {
    if (locked) return;  // a run begun before the lock opened changes nothing
    // Pressing the same pin twice running doesn't spin the gears again.
    if (currentCombination.empty() || currentCombination.back() != num)
        if (Engine::SkeletonAnimation* g = gears.Get()) g->SetAnimation(0, "spin", false);
    if (static_cast<size_t>(num) < locks.size())
        if (Engine::SkeletonAnimation* l = locks[num].Get()) {
            auto entry = l->SetAnimation(0, "up", false);
            if (entry) entry->onComplete.Subscribe(Engine::BindTo(this, [this](Engine::TrackEntry&) { PinUp(); }));
        }
    currentCombination.push_back(num);
    if (IsAMatch()) {
        SoundsManager::PlayEffect(SoundFx::MetalMechanism2);
        if (locks.size() < 7 && CheckSuccess()) PinUp();  // a window without pins still opens
        return;
    }
    // A wrong press drops every other pin and starts the list again from this one. If that pin
    // isn't the first of the order, the next press fails too and becomes the new start, so the
    // right order can be begun at any time.
    for (size_t i = 0; i < locks.size(); ++i)
        if (static_cast<int>(i) != num)
            if (Engine::SkeletonAnimation* l = locks[i].Get()) l->SetAnimation(0, "down", false);
    currentCombination = {num};
    SoundsManager::PlayEffect(num == 6 ? SoundFx::MetalMechanism2 : SoundFx::MetalMechanism3);
}

void LockModal::PinUp() {
    // Once: a later pin's ending finds the lock open already.
    if (locked || !CheckSuccess()) return;
    locked = true;
    General::ActionsInactive = true;
    SoundsManager::PlayEffect(SoundFx::PadlockOpen);
    Tools::SetPrefBool(PrefsKeysAmusementPark::DepositDoorUnlocked, true);
    Tools::AddProgressPref(PrefsKeysAmusementPark::DepositDoorUnlocked, 2.0f);
    HUD::Instance()->RemoveItem(AmusementPark::BendedPin);
    RoomHelpers::Shout("lock.picked");
    // The scene changes after three seconds, and actions stay blocked until EnterDeposit releases
    // them.
    Invoke("EnterDeposit", 3.0f);
}

void LockModal::EnterDeposit() {
    General::ActionsInactive = false;
    if (SoundsManager* sounds = SoundsManager::Existing()) sounds->DestroyAudioSource(MusicFx::AmusementParkAmbience);
    Tools::LoadScene(Scenes::AmusementParkDepositInterior);
}

bool LockModal::IsAMatch() const {
    // Keeps the loop below from reading past the end of the correct order.
    if (currentCombination.size() > correctCombination.size()) return false;
    for (size_t i = 0; i < currentCombination.size(); ++i)
        if (currentCombination[i] != correctCombination[i]) return false;
    return true;
}

// The length test is needed because a shorter prefix, even an empty list, also counts as a match.
bool LockModal::CheckSuccess() const { return IsAMatch() && currentCombination.size() == 7; }
