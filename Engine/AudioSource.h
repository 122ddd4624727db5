#pragma once

#include <memory>

#include "Engine/AudioClip.h"
#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// Plays one clip. There is no sound device: playback follows the game clock, advanced in the
// audio phase of each frame (AudioSystem); a source played once stops at the end of its clip, a
// looping one starts again. Every start is recorded as a cue for front ends.
class AudioSource : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    std::shared_ptr<const AudioClip> clip;  // in files, its resource path ("Sfx/Footsteps")
    bool loop = false;

    float volume() const { return volume_; }
    void SetVolume(float value);  // held to 0..1

    // From the beginning, or from the time set while it was stopped.
    void Play();
    void Pause();    // holds the position
    void UnPause();  // goes on from it
    void Stop();     // back to the beginning
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }

    // The playback position in seconds, within the clip.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    float length() const;

    void Awake() override;
    void OnDisable() override;  // a source stops with its object, as in the engine this replaces

private:
    friend class AudioSystem;
    // The audio phase's step: `seconds` of game time pass.
    void Advance(float seconds);

    float volume_ = 1.0f;
    double time_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
    bool registered_ = false;
};

}  // namespace Engine
