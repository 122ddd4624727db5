/*
 * Gathers the rules the Mansion rooms share, as static functions that keep no data and work on
 * flags, held items and the objects passed in. The gauges, the vents and their remarks all take a
 * valve's state from ValveOpen, so they agree as long as the key format does. Losses pass through
 * RecordLoss, and LoseNow adds the end of the mission to it.
 */
#include "Scripts/Managers/Mansion/MansionState.h"

#include "Engine/Tweens.h"
#include "Engine/TrackEntry.h"
#include "Scripts/Constants/Items/Common.h"
#include "Scripts/Constants/Items/Mansion.h"
#include "Scripts/Constants/Prefs/PrefsKeys.h"
#include "Scripts/Constants/Prefs/PrefsKeysMansion.h"
#include "Scripts/Managers/BaseManager.h"
#include "Scripts/Singletons/GameController.h"
#include "Scripts/Singletons/HUD.h"
#include "Scripts/Singletons/SoundsManager.h"
#include "Scripts/Utils/Tools.h"

namespace {

// The needle of an open valve by the number of open valves (1 to 4); a closed valve's needle rests.
constexpr float kOpenNeedle[] = {0.0f, -120.0f, -60.0f, 0.0f, 60.0f};
constexpr float kClosedNeedle = 120.0f;

}  // namespace

bool MansionState::BodyCarried() {
    return Held(Common::DeadBody) || Held(Mansion::DeadBodyFrozen) || Held(Mansion::DeadBodyPieces);
}

bool MansionState::RecordLoss(int n) {
    if (Flag(PrefsKeys::Success)) return false;
    MarkLost(n);
    return true;
}

void MansionState::LoseNow(int n) {
    // The finish hangs on the recorded loss, so after a win this call does nothing at all.
    if (RecordLoss(n)) GameController::Instance()->FinishMission();
}

std::string MansionState::ValveKey(int pipe) { return std::string(PrefsKeysMansion::ValveStoveOn) + std::to_string(pipe); }

bool MansionState::ValveOpen(int pipe, bool absentOpen) { return Flag(ValveKey(pipe), absentOpen); }

void MansionState::SetGauges(const std::vector<Engine::Ref<Engine::GameObject>>& needles, float seconds) {
    const int open = Tools::GetCantStovesOn();
    // Open valves share one angle. With two open, both their needles stand at -60 and the other
    // two at 120. The range check keeps the index inside the table; a count outside 1 to 4 falls
    // back to 0.
    const float shared = open >= 1 && open <= 4 ? kOpenNeedle[open] : 0.0f;
    for (size_t i = 0; i < needles.size(); ++i) {
        Engine::GameObject* needle = needles[i].Get();
        if (!needle) continue;
        // Needles count from 0 and pipes from 1. An empty reference is skipped without shifting
        // the pipes after it.
        const float angle = ValveOpen(static_cast<int>(i) + 1, true) ? shared : kClosedNeedle;
        if (seconds <= 0.0f)
            needle->transform().localRotationZ = angle;
        else
            Engine::Tweens::RotateZ(needle, angle, seconds);
    }
}

void MansionState::StartVent(const Engine::Ref<Engine::SkeletonAnimation>& wind1,
                             const Engine::Ref<Engine::SkeletonAnimation>& wind2, int pipe,
                             const std::string& animation) {
    // This can start the wind but not stop it: with a closed valve both skeletons are left as they
    // are.
    if (!ValveOpen(pipe, false)) return;
    if (Engine::SkeletonAnimation* w = wind1.Get()) w->SetAnimation(0, animation, true);
    // A sixth of a second apart, so that the two do not move in step.
    if (Engine::SkeletonAnimation* w = wind2.Get())
        if (auto entry = w->SetAnimation(0, animation, true)) entry->SetTrackTime(1.0f / 6.0f);
}

void MansionState::VentRemark(int pipe) { Shout(ValveOpen(pipe, false) ? "ventilation.on" : "ventilation.off"); }

void MansionState::PartyMusic(float volume, bool store) { BaseManager::LevelAmbience(MusicFx::Techno, volume, store); }

void MansionState::StopPartyMusic() {
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(MusicFx::Techno);
}

void MansionState::TalkStop(const Engine::Ref<Engine::SkeletonAnimation>& skeleton) {
    // Played once on track 1, so an animation on track 0 carries on underneath.
    if (Engine::SkeletonAnimation* s = skeleton.Get()) s->SetAnimation(1, "talk-stop", false);
}

Engine::GameObject* MansionState::ObjectOf(const Engine::Ref<Engine::SkeletonAnimation>& skeleton) {
    Engine::SkeletonAnimation* s = skeleton.Get();
    return s ? s->gameObject() : nullptr;
}
