/*
 * Builds clips from their resource path and passes lookups, whether from code or from a field in a
 * file, to the current world's AudioSystem.
 */
#include "Engine/AudioClip.h"

#include "Engine/AudioSystem.h"
#include "Engine/World.h"

namespace Engine {

AudioClip::AudioClip(std::string resourcePath, float length)
    : resourcePath_(std::move(resourcePath)), length_(length) {
    const auto slash = resourcePath_.rfind('/');
    // "Vfx/Bank/vo_guard_1" gives "vo_guard_1". The member is read because the parameter has been
    // moved from.
    name_ = slash == std::string::npos ? resourcePath_ : resourcePath_.substr(slash + 1);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& resourcePath, bool reportMissing) {
    return World::Current().Service<AudioSystem>().Clip(resourcePath, reportMissing);
}

void FieldReader<std::shared_ptr<const AudioClip>>::Read(std::shared_ptr<const AudioClip>& out,
                                                        const nlohmann::json& j, FieldContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected the resource path of a clip, such as \"Sfx/Footsteps\"");
    out = AudioClip::Load(j.get<std::string>());
}

}  // namespace Engine
