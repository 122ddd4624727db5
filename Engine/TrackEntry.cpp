/*
 * Holds the playing position of one animation and derives from it the time within the animation
 * and whether its end was reached.
 */
#include "Engine/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

TrackEntry::TrackEntry(int track, std::string animation, const AnimationData* data,
                       std::shared_ptr<const SkeletonData> skeleton, bool loopValue)
    : loop(loopValue), track_(track), animation_(std::move(animation)), data_(data), skeleton_(std::move(skeleton)) {}

void TrackEntry::SetTrackTime(float seconds) {
    trackTime_ = std::max(0.0f, seconds);
    applied_ = true;  // what lies before the new time is skipped, events at 0 included
}

float TrackEntry::animationTime() const {
    const double d = duration();
    if (d <= 0.0) return 0.0f;
    // With a duration of 1.5 and a track time of 4, a looping entry is at 1.0 and one played once
    // stays at 1.5.
    if (loop) return static_cast<float>(std::fmod(trackTime_, d));
    return static_cast<float>(std::min(trackTime_, d));
}

// The small tolerance absorbs rounding in the summed time. The applied_ test keeps an entry of
// zero duration from being complete before it has advanced.
bool TrackEntry::IsComplete() const { return applied_ && trackTime_ + 1e-6 >= duration(); }

void TrackEntry::ClearListeners() {
    onComplete.Clear();
    onEnd.Clear();
    onEvent.Clear();
}

}  // namespace Engine
