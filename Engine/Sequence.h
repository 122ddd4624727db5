#pragma once

#include <functional>
#include <memory>

#include "Engine/Tween.h"

namespace Engine {

class SequenceState;

// A handle to a sequence (Tweens::NewSequence): tweens and callbacks on one timeline, played as one
// tween, with the settings of Tween (delay, loops, id, target, real time, completion callback).
// A tween put into a sequence must be fresh (not yet updated); from then on the sequence plays it,
// and the kills by id, by target and of all tweens see the sequence, not its steps.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the sequence so far.
    Sequence& Append(const Tween& tween);
    // At the start of the step added last (0 when there is none), to run alongside it.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class Tweens;
    explicit Sequence(std::shared_ptr<SequenceState> state);
    SequenceState* Steps() const;
};

}  // namespace Engine
