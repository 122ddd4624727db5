#pragma once

#include <memory>
#include <string>

#include "Engine/FieldReader.h"

namespace Engine {

// A sound by resource path ("Sfx/Footsteps", "Mfx/MainMenu", "Vfx/Bank/vo_guard_1"). There is no
// sound device: a clip is its name and its length, listed in the manifest Assets/Audio/clips.json.
class AudioClip {
public:
    AudioClip(std::string resourcePath, float length);

    // The clip's name: its resource path without the folders ("Footsteps").
    const std::string& name() const { return name_; }
    const std::string& resourcePath() const { return resourcePath_; }
    float length() const { return length_; }

    // The clip of the manifest, the same one on every call; null when the manifest has none
    // (a counted miss, unless `reportMissing` is false for clips that may be absent).
    static std::shared_ptr<const AudioClip> Load(const std::string& resourcePath, bool reportMissing = true);

private:
    std::string resourcePath_;
    std::string name_;
    float length_;
};

// In a file: the clip's resource path; null or a missing clip leaves it empty.
template <>
struct FieldReader<std::shared_ptr<const AudioClip>> {
    static void Read(std::shared_ptr<const AudioClip>& out, const nlohmann::json& j, FieldContext& ctx);
};

}  // namespace Engine
