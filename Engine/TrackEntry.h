#pragma once

#include <limits>
#include <memory>
#include <string>

#include "Engine/Event.h"
#include "Engine/SkeletonData.h"

namespace Engine {

// One animation set or queued on a track of a SkeletonAnimation. Handles are shared: an entry
// stays readable after it has ended or its skeleton is gone; it just no longer advances.
class TrackEntry {
public:
    static constexpr const char* kEmptyAnimation = "<empty>";

    TrackEntry(int track, std::string animation, const AnimationData* data,
               std::shared_ptr<const SkeletonData> skeleton, bool loop);

    int trackIndex() const { return track_; }
    const std::string& animationName() const { return animation_; }
    bool isEmptyAnimation() const { return data_ == nullptr; }
    float duration() const { return data_ ? data_->duration : 0.0f; }

    bool loop = false;
    float timeScale = 1.0f;    // on top of the skeleton's own; 0 holds the entry where it is
    float mixDuration = 0.0f;  // the empty animation clears its track once this much time has passed

    // Seconds the entry has played (scaled); for a queued entry, 0 until it starts.
    float trackTime() const { return static_cast<float>(trackTime_); }
    // Jumps to a time; events and completions between the old and the new time do not fire.
    void SetTrackTime(float seconds);
    // The time within the animation: wrapped for a looping entry, held at the end for one played once.
    float animationTime() const;
    // For a queued entry, the time of the entry before it at which it starts.
    float delay() const { return static_cast<float>(delay_); }
    // Played to its end at least once.
    bool IsComplete() const;
    bool hasEnded() const { return ended_; }

    // Listeners of this entry only; the skeleton's own listeners hear every entry.
    Event<TrackEntry&> onComplete;  // at every loop end of a looping entry, once for one played once
    Event<TrackEntry&> onEnd;       // when it is replaced, cleared or its empty animation has run out
    Event<TrackEntry&, const SkeletonEvent&> onEvent;

private:
    friend class SkeletonAnimation;
    void ClearListeners();

    int track_;
    std::string animation_;
    const AnimationData* data_;  // null for the empty animation
    std::shared_ptr<const SkeletonData> skeleton_;  // keeps data_ alive
    double trackTime_ = 0.0;
    double delay_ = 0.0;          // queued: start time in the previous entry's track time
    double waiting_ = 0.0;        // added to an empty track: skeleton seconds before it starts
    double trackEnd_ = std::numeric_limits<double>::infinity();
    bool applied_ = false;        // has advanced at least once, so events at 0 have had their turn
    bool ended_ = false;
};

}  // namespace Engine
