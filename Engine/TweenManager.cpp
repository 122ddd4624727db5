/*
 * Advances a world's tweens once per frame and ends them by id, target or in bulk. Add puts a
 * tween in the list, Update runs it, and dead ones leave the list at the end of Update. Between
 * those points the list may hold finished tweens, so the queries and kills filter it with
 * OwnAndAlive.
 */
#include "Engine/TweenManager.h"

#include <algorithm>
#include <exception>

#include "Engine/Debug.h"
#include "Engine/TweenState.h"
#include "Engine/World.h"

namespace Engine {

namespace {

// A tween with a parent is left out here: the manager neither advances, kills nor counts it, and
// Update drops it from the list.
bool OwnAndAlive(const TweenState& t) { return t.IsAlive() && !t.parent(); }

}  // namespace

TweenManager::TweenManager(World& world) : world_(world) {
    // Tweens that will end hold the terminal back until they have; endless or frozen ones do not.
    world_.AddFrameSystem(World::Phase::Tweens, [this] { Update(); }, [this](double) { return Busy(); });
}

TweenManager::~TweenManager() {
    for (auto& t : tweens_) t->Release();
}

TweenManager& TweenManager::Of(World& world) { return world.Service<TweenManager>(); }

void TweenManager::Add(const std::shared_ptr<TweenState>& tween) {
    // Remembered so that Update can tell a tween added earlier in the same frame.
    tween->bornFrame = world_.clock().frameCount;
    tweens_.push_back(tween);
}

void TweenManager::Update() {
    const Clock& clock = world_.clock();
    // Tweens made by callbacks during this update wait for the next one. Nothing leaves the list
    // before the end, so the pointers stay good while callbacks add tweens.
    const size_t count = tweens_.size();
    // Goes by index because a callback's Add may reallocate the vector, which would invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
        TweenState* t = tweens_[i].get();
        if (!OwnAndAlive(*t)) continue;
        // Tested before the pause, so a paused tween whose target is gone is also stopped and
        // removed.
        if (t->TargetGone()) {
            t->Stop();
            continue;
        }
        if (t->paused) continue;
        double dt = t->realTime ? clock.unscaledDeltaTime : clock.deltaTime;
        // The frame's time passed before this tween existed, so its first update advances it by 0
        // and its clock begins with the next frame.
        if (t->bornFrame == clock.frameCount) dt = 0.0;
        // A throwing tween is stopped and logged here, so the remaining ones still get their turn
        // this frame.
        try {
            t->Advance(dt);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("a tween failed and was stopped: ") + e.what());
            t->Stop();
        } catch (...) {
            Debug::LogError("a tween failed and was stopped");
            t->Stop();
        }
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return !OwnAndAlive(*t); });
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    // First the list of those to kill: completing one runs callbacks, which may make or kill tweens.
    std::vector<std::shared_ptr<TweenState>> doomed;
    for (auto& t : tweens_)
        if (OwnAndAlive(*t) && match(*t)) doomed.push_back(t);
    int killed = 0;
    // Checked again because an earlier kill's callback may have ended this one too; it is then not
    // counted. The shared pointers in doomed keep each state alive until the loop is over.
    for (auto& t : doomed)
        if (t->IsAlive()) {
            t->Kill(complete);
            ++killed;
        }
    return killed;
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return KillWhere([&id](const TweenState& t) { return t.id == id; }, complete);
}

int TweenManager::Kill(const Object* target, bool complete) {
    // Without this, null would match the tweens whose target() is null.
    if (!target) return 0;
    return KillWhere([target](const TweenState& t) { return t.target() == target; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenState&) { return true; }, complete);
}

// A tween whose id is not in keepIds is killed, including one with an empty id unless the list
// contains an empty string.
int TweenManager::KillAllExcept(const std::vector<std::string>& keepIds, bool complete) {
    return KillWhere(
        [&keepIds](const TweenState& t) { return std::find(keepIds.begin(), keepIds.end(), t.id) == keepIds.end(); },
        complete);
}

bool TweenManager::IsTweening(const std::string& id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&id](auto& t) { return OwnAndAlive(*t) && t->id == id; });
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](auto& t) { return OwnAndAlive(*t) && t->target() == target; });
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return OwnAndAlive(*t); }));
}

bool TweenManager::Busy() const {
    // At time scale 0 a game-time tween cannot progress, so waiting for it might never end; one on
    // real time still counts.
    const bool frozen = world_.clock().timeScale <= 0.0f;
    return std::any_of(tweens_.begin(), tweens_.end(), [frozen](auto& t) {
        // A negative loop count means endless. Such a tween, a paused one or one without its
        // target would not finish by itself, so none of them keeps the run busy.
        return OwnAndAlive(*t) && !t->paused && t->loops() >= 0 && !t->TargetGone() && (t->realTime || !frozen);
    });
}

}  // namespace Engine
