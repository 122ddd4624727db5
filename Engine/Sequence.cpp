/*
 * Builds a timeline through chained calls that pass each step to the shared SequenceState. On an
 * empty handle they do nothing but return the handle.
 */
#include "Engine/Sequence.h"

#include "Engine/SequenceState.h"

namespace Engine {

Sequence::Sequence(std::shared_ptr<SequenceState> state) : Tween(std::move(state)) {}

// The cast relies on state_ holding what the constructor took, a SequenceState.
SequenceState* Sequence::Steps() const { return static_cast<SequenceState*>(state_.get()); }

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Steps()) s->AddTween(s->End(), tween.state_);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // After appending steps of 1 and 2 seconds, End() is 3 and LastStart() is 1, so the joined
    // tween starts at 1.
    if (auto* s = Steps()) s->AddTween(s->LastStart(), tween.state_);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto* s = Steps()) s->AddTween(atSeconds, tween.state_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Steps()) s->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = Steps()) s->AddCallback(s->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (auto* s = Steps()) s->AddCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace Engine
