/*
 * Keeps a playback position that moves only when Advance is called with game time. Play registers
 * the source with the world's AudioSystem, whose Tick then steps it until the source is gone.
 * Playing and paused are separate flags: a paused source still counts as started, so UnPause goes
 * on from its position while Play starts over.
 */
#include "Engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/AudioSystem.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"
#include "Engine/World.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(TypeInfo& t) {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume_);
    t.Field("loop", &AudioSource::loop);
    t.Operation("Play", &AudioSource::Play);
    t.Operation("Pause", &AudioSource::Pause);
    t.Operation("UnPause", &AudioSource::UnPause);
    t.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetVolume(float value) { volume_ = std::clamp(value, 0.0f, 1.0f); }

float AudioSource::length() const { return clip ? clip->length() : 0.0f; }

void AudioSource::Awake() { SetVolume(volume_); }  // a file may give any number

void AudioSource::Play() {
    if (!clip) {
        Debug::LogWarning("AudioSource on \"" + name() + "\": Play without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on \"" + name() + "\": cannot play while inactive or disabled");
        return;
    }
    if (playing_) time_ = 0.0;  // a second Play starts again
    playing_ = true;
    paused_ = false;
    AudioSystem& audio = World::Current().Service<AudioSystem>();
    // AudioSystem::Add does not look for duplicates, and a source listed twice would advance twice
    // a frame. Stop leaves the entry in the list, so the flag is not reset.
    if (!registered_) {
        registered_ = true;
        audio.Add(*this);
    }
    audio.RecordCue({name(), clip->name(), clip->resourcePath(), volume_, loop, World::Current().clock().time});
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

// Without a clip the length is 0, so every position becomes 0.
void AudioSource::SetTime(float seconds) { time_ = std::clamp(static_cast<double>(seconds), 0.0, double(length())); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float seconds) {
    if (!isPlaying() || !isActiveAndEnabled()) return;
    time_ += std::max(0.0f, seconds);
    const double len = length();
    if (time_ + 1e-6 < len) return;
    if (!loop) {
        Stop();
    } else if (len > 0.0) {
        // The overshoot is kept: 1.9 s plus a step of 0.3 s in a 2 s clip makes 2.2, then 0.2.
        time_ = std::fmod(time_, len);
        // The end test above accepts a time just short of the end, which fmod leaves unchanged;
        // this turns it into the start.
        if (len - time_ < 1e-6) time_ = 0.0;
    } else {
        time_ = 0.0;  // a looping clip of no length stays at its start
    }
}

}  // namespace Engine
