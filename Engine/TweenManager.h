#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Object;
class TweenState;
class World;

// The tweens of one World. Made on the World's first use of tweens and kept by it (World::Service);
// it updates every tween once per frame in the frame phase Tweens, in the order they were made,
// and tells the World it is busy while a tween that will end is running.
class TweenManager {
public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Of(World& world);

    // A new tween of its own; it starts at the next update of the manager.
    void Add(const std::shared_ptr<TweenState>& tween);

    // One update: each tween lets this frame's game time pass (real time for real-time tweens).
    // A tween made during this frame takes its start value now and lets no time pass yet.
    void Update();

    // Kills the tweens of their own (a sequence with its steps) that match; returns how many.
    int Kill(const std::string& id, bool complete);
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    int KillAllExcept(const std::vector<std::string>& keepIds, bool complete);

    bool IsTweening(const std::string& id) const;
    bool IsTweening(const Object* target) const;
    size_t ActiveCount() const;
    // A running tween will end: not paused, not endless, and not frozen by a time scale of 0.
    bool Busy() const;

private:
    template <class Match>
    int KillWhere(Match match, bool complete);

    World& world_;
    std::vector<std::shared_ptr<TweenState>> tweens_;  // in order of making; ended ones leave at the next update
};

}  // namespace Engine
