#pragma once

#include <string>

// Sprites by name from the sprite sheets of the packaged resources. A sprite is its name; none
// (empty) when the sheet or the sprite is missing, with a counted miss.
class SpriteHelper {
public:
    // From the current mission's sheet: "Sprites/Items/" + mission + atlasName.
    static std::string GetSpriteInAtlas(const std::string& atlasName, const std::string& spriteName);
    // From a sheet shared by every mission: "Sprites/Common/" + atlasName.
    static std::string GetGenericSpriteInAtlas(const std::string& atlasName, const std::string& spriteName);
    // From the sheet at the whole path `atlas`.
    static std::string GetSpriteInAtlasFullURL(const std::string& atlas, const std::string& spriteName);
};
