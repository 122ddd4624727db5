#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// A sprite sheet (atlas) by resource path: the manifest Assets/<path>.json lists its sprites,
//   {"sheet": "Sprites/Items/OilStationItems", "sprites": ["IronRod", ...]}
// with "sheet" equal to the path. A sprite is named by its name within its sheet.
class SpriteSheet {
public:
    // The sheet at `resourcePath`, read once per run; null when there is none (a counted miss)
    // or its manifest is malformed (an error naming the file and the place).
    static std::shared_ptr<const SpriteSheet> Load(const std::string& resourcePath);
    // Throws AssetError on a malformed manifest.
    static std::shared_ptr<const SpriteSheet> Parse(const std::string& text, const std::string& file,
                                                    const std::string& resourcePath);
    // The sprite `name` of the sheet at `resourcePath`; empty when the sheet or the sprite is missing.
    static std::string Find(const std::string& resourcePath, const std::string& name);

    // `name` when the sheet has that sprite; otherwise empty, and a counted miss of the sprite
    // "<sheet>/<name>".
    std::string GetSprite(const std::string& name) const;
    bool Contains(const std::string& name) const { return names_.count(name) > 0; }
    const std::string& path() const { return path_; }
    const std::vector<std::string>& sprites() const { return sprites_; }

private:
    static std::shared_ptr<const SpriteSheet> FromJson(const nlohmann::json& doc, const std::string& file,
                                                       const std::string& resourcePath);

    std::string path_;
    std::vector<std::string> sprites_;  // in manifest order
    std::set<std::string> names_;
};

}  // namespace Engine
