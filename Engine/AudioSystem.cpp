/*
 * Reads the clip manifest on first demand and steps the registered sources with game time. The
 * constructor hooks Tick and HasEndWithin into the world's audio phase. Sources enter through Add
 * when first played and leave the list once their reference is empty. Each start is queued as a
 * cue until TakeCues empties the queue.
 */
#include "Engine/AudioSystem.h"


#include "Engine/AssetError.h"
#include "Engine/AudioClip.h"
#include "Engine/AudioSource.h"
#include "Engine/Debug.h"
#include "Engine/DocumentCache.h"
#include "Engine/JsonFile.h"
#include "Engine/World.h"

namespace Engine {

AudioSystem::AudioSystem(World& world) : world_(world) {
    // Both callbacks hold this, so the system must stay at its address for as long as the world
    // may call them.
    world_.AddFrameSystem(
        World::Phase::Audio, [this] { Tick(); }, [this](double seconds) { return HasEndWithin(seconds); });
}

void AudioSystem::ReadManifest() {
    // Set before reading, so a missing or malformed manifest is not tried again on every lookup;
    // clips_ then stays the empty set, not null.
    manifestRead_ = true;
    const std::string path = world_.AssetPath(kManifest);
    // The clips of a manifest read before are the ones built then: a clip never changes.
    static DocumentCache<Clips> built;
    try {
        auto clips = built.Get(path, [](const nlohmann::json& doc, const std::string& file) {
            if (!doc.is_object() || doc.size() != 1 || !doc.contains("clips") || !doc["clips"].is_object())
                throw AssetError(file, "", "expected {\"clips\": {\"Sfx/Name\": seconds, ...}}");
            Clips read;
            for (auto& [resourcePath, length] : doc["clips"].items()) {
                // One bad entry throws out the whole manifest, not just its own clip.
                if (!length.is_number() || length.get<double>() < 0.0)
                    throw AssetError(file, "/clips" + JsonFile::PointerStep(resourcePath),
                                     "expected the clip's length in seconds, 0 or more");
                read[resourcePath] = std::make_shared<AudioClip>(resourcePath, length.get<float>());
            }
            return std::make_shared<const Clips>(std::move(read));
        });
        if (!clips) {
            Debug::LogMiss("clip manifest", path);
            return;
        }
        clips_ = std::move(clips);
    } catch (const AssetError& e) {
        Debug::LogError(e.what());  // a bad manifest lists no clip at all
    }
}

std::shared_ptr<const AudioClip> AudioSystem::Clip(const std::string& resourcePath, bool reportMissing) {
    if (!manifestRead_) ReadManifest();
    auto it = clips_->find(resourcePath);
    if (it != clips_->end()) return it->second;
    if (reportMissing) Debug::LogMiss("clip", resourcePath);
    return nullptr;
}

std::shared_ptr<const void> AudioSystem::ClipSet() {
    if (!manifestRead_) ReadManifest();
    return clips_;
}

void AudioSystem::Add(AudioSource& source) { sources_.push_back(Ref<AudioSource>(&source)); }

void AudioSystem::Tick() {
    const float dt = world_.clock().deltaTime;
    // Indexing up to the count at entry makes a source added meanwhile wait for the next frame,
    // and lets the vector grow without upsetting the loop.
    const size_t count = sources_.size();
    for (size_t i = 0; i < count; ++i)
        if (AudioSource* s = sources_[i].Get()) s->Advance(dt);
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
}

bool AudioSystem::HasEndWithin(double seconds) const {
    if (world_.clock().timeScale <= 0.0f) return false;  // game time stands still: nothing ends
    // A sound no longer than the window ends within it.
    for (auto& ref : sources_) {
        const AudioSource* s = ref.Get();
        // The whole length counts, not what is left of it: with a window of 2 s, a playing 1.2 s
        // clip counts from its start, a 5 s clip not even in its last second.
        if (s && s->isPlaying() && !s->loop && s->length() <= seconds) return true;
    }
    return false;
}

void AudioSystem::RecordCue(AudioCue cue) {
    cues_.push_back(std::move(cue));
    while (cues_.size() > kMaxCues) cues_.pop_front();
}

std::vector<AudioCue> AudioSystem::TakeCues() {
    std::vector<AudioCue> out(cues_.begin(), cues_.end());
    cues_.clear();
    return out;
}

}  // namespace Engine
