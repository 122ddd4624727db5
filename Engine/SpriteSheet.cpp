/*
 * Reads sprite sheet manifests and answers which sprite names a sheet holds. Load looks in the
 * current world's asset cache first, then in a document cache shared by the whole process, and
 * FromJson checks and builds the sheet. A fault in a manifest travels as an AssetError; Load logs
 * it and returns null, while Parse lets it reach the caller.
 */
#include "Engine/SpriteSheet.h"


#include <nlohmann/json.hpp>

#include "Engine/AssetError.h"
#include "Engine/Debug.h"
#include "Engine/DocumentCache.h"
#include "Engine/JsonFile.h"
#include "Engine/World.h"

namespace Engine {

std::shared_ptr<const SpriteSheet> SpriteSheet::Parse(const std::string& text, const std::string& file,
                                                      const std::string& resourcePath) {
    return FromJson(*JsonFile::ParseShared(text, file), file, resourcePath);
}

std::shared_ptr<const SpriteSheet> SpriteSheet::FromJson(const nlohmann::json& doc, const std::string& file,
                                                         const std::string& resourcePath) {
    if (!doc.is_object()) throw AssetError(file, "", "expected a JSON object");
    // Unknown keys are refused, so a misspelt "sprites" is reported at its own name instead of as
    // a missing list.
    for (auto& [key, _] : doc.items())
        if (key != "sheet" && key != "sprites") throw AssetError(file, "/" + key, "unknown key");
    if (!doc.contains("sheet") || !doc["sheet"].is_string()) throw AssetError(file, "/sheet", "needs \"sheet\" with its path");
    auto out = std::make_shared<SpriteSheet>();
    out->path_ = doc["sheet"].get<std::string>();
    // Ties the manifest to the place it was loaded from: a file copied to another path without
    // editing "sheet" is refused.
    if (out->path_ != resourcePath)
        throw AssetError(file, "/sheet", "the sheet \"" + out->path_ + "\" is not its path \"" + resourcePath + "\"");
    if (!doc.contains("sprites") || !doc["sprites"].is_array()) throw AssetError(file, "/sprites", "expected a list of sprite names");
    const auto& list = doc["sprites"];
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string place = "/sprites/" + std::to_string(i);
        if (!list[i].is_string() || list[i].get<std::string>().empty()) throw AssetError(file, place, "expected a sprite name");
        const std::string name = list[i].get<std::string>();
        // The set detects duplicates and later serves Contains, while the vector keeps the
        // manifest's order; both must receive the same names.
        if (!out->names_.insert(name).second) throw AssetError(file, place, "sprite \"" + name + "\" is listed twice");
        out->sprites_.push_back(name);
    }
    return out;
}

std::shared_ptr<const SpriteSheet> SpriteSheet::Load(const std::string& resourcePath) {
    World& world = World::Current();
    auto& cache = world.assetCache();
    const std::string key = "sprite sheet:" + resourcePath;
    // The cast is unchecked. It relies on the "sprite sheet:" prefix being used for SpriteSheet
    // entries alone in this shared map.
    if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<const SpriteSheet>(it->second);
    const std::string file = world.AssetPath(resourcePath) + ".json";
    static DocumentCache<SpriteSheet> made;
    try {
        auto sheet = made.Get(file, [&](const nlohmann::json& doc, const std::string& path) {
            return FromJson(doc, path, resourcePath);
        });
        if (!sheet) {
            Debug::LogMiss("sprite sheet", resourcePath);
            return nullptr;
        }
        // Only a sheet that was made is stored here, so after a failure the next call goes past
        // the lookup above again.
        cache[key] = sheet;
        return sheet;
    } catch (const AssetError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}

std::string SpriteSheet::GetSprite(const std::string& name) const {
    if (Contains(name)) return name;
    Debug::LogMiss("sprite", path_ + "/" + name);
    return {};
}

std::string SpriteSheet::Find(const std::string& resourcePath, const std::string& name) {
    auto sheet = Load(resourcePath);
    // Load has already logged a missing or malformed sheet, so the empty result adds no second
    // message.
    return sheet ? sheet->GetSprite(name) : std::string();
}

}  // namespace Engine
