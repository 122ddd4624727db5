/*
 * Forwards template loading, file checks and copying to the current World, which holds the state
 * these calls work on. Load's result can go straight into the shared_ptr overload of Instantiate,
 * where a null template is logged and gives null.
 */
#include "Engine/Resources.h"

#include <filesystem>

#include "Engine/Debug.h"
#include "Engine/World.h"

namespace Engine {

std::shared_ptr<const ObjectFile> Resources::Load(const std::string& resourcePath) {
    World& w = World::Current();
    return w.LoadFile(w.AssetPath(resourcePath) + ".json", false, true);
}

bool Resources::Exists(const std::string& resourcePath, const std::string& extension) {
    std::error_code ec;
    // With the error code a failed file system query reads as "does not exist" instead of
    // throwing.
    return std::filesystem::exists(World::Current().AssetPath(resourcePath) + extension, ec);
}

GameObject* Instantiate(const ObjectFile& source, GameObject* parent) {
    return World::Current().Instantiate(source, parent);
}

GameObject* Instantiate(const std::shared_ptr<const ObjectFile>& source, GameObject* parent) {
    if (!source) {
        Debug::LogError("Instantiate: no template");
        return nullptr;
    }
    return Instantiate(*source, parent);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    return World::Current().Clone(original, parent);
}

void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace Engine
