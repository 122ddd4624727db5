#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Ease.h"

namespace Engine {

class Object;
class TweenState;

// How a tween with several loops plays them: each from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

// A handle to a running tween or sequence (Tweens::To, the helpers of Tweens, Tweens::NewSequence).
// Setters chain and may be called until the tween ends; an empty handle, or one whose tween has
// ended, ignores them. Handles share the tween: copies refer to the same one.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state);

    Tween& SetEase(Ease ease);            // the default is kDefaultEase; a sequence keeps its steps' eases
    Tween& SetDelay(float seconds);       // before the start value is taken
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);  // -1: endless
    Tween& SetId(std::string id);
    // The object the tween belongs to: once it is destroyed the tween stops, without effect and
    // without its callback. The helpers of Tweens set it to the component or object they change.
    Tween& SetTarget(Object* target);
    // True: runs on real time, so it goes on while the time scale is 0. False (default): game time.
    Tween& SetUpdate(bool realTime);
    // Runs on the main thread inside the frame, once the tween has reached its end (after all loops).
    // Bind it to its owner (Engine::Bind, Engine::BindTo) when the owner may go first.
    Tween& OnComplete(std::function<void()> callback);

    // Ends the tween: where it stands, or (complete) at its end, with the completion callback.
    // An endless tween completes at the end of its current loop.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    bool Valid() const { return state_ != nullptr; }  // refers to a tween, running or not
    bool IsActive() const;                              // not yet completed or killed
    bool IsPlaying() const;                             // active and not paused
    const std::string& Id() const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> state_;
};

}  // namespace Engine
