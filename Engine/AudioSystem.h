#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"

namespace Engine {

class AudioClip;
class AudioSource;
class World;

// A sound that started playing, for front ends to show ("sound: Footsteps").
struct AudioCue {
    std::string object;  // the source's object
    std::string clip;    // the clip's name
    std::string resourcePath;
    float volume = 1.0f;
    bool loop = false;
    double time = 0.0;   // game time of the start
};

// The World's audio: the clip manifest, read once per run, and playback of every source in the
// audio phase of each frame, on game time. Reach it with World::Service<AudioSystem>().
class AudioSystem {
public:
    static constexpr const char* kManifest = "Audio/clips.json";  // {"clips": {"Sfx/Footsteps": 1.2, ...}}
    static constexpr size_t kMaxCues = 256;  // kept until taken; the oldest go first

    explicit AudioSystem(World& world);

    std::shared_ptr<const AudioClip> Clip(const std::string& resourcePath, bool reportMissing);

    void Add(AudioSource& source);
    void Tick();
    // Whether a short sound played once (no longer than `seconds`) ends within `seconds` of game time.
    // Looping and long sounds never hold the terminal back.
    bool HasEndWithin(double seconds) const;

    // The clips the manifest lists: the same set (and the same clips) for every world that read
    // the manifest as it was.
    std::shared_ptr<const void> ClipSet();

    void RecordCue(AudioCue cue);
    // The cues since the last call, oldest first.
    std::vector<AudioCue> TakeCues();

private:
    void ReadManifest();

    World& world_;
    bool manifestRead_ = false;
    using Clips = std::map<std::string, std::shared_ptr<const AudioClip>>;
    std::shared_ptr<const Clips> clips_ = std::make_shared<const Clips>();  // shared by the worlds of one manifest
    std::vector<Ref<AudioSource>> sources_;
    std::deque<AudioCue> cues_;
};

}  // namespace Engine
