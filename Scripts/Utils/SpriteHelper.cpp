/*
 * Two methods build a sheet path and pass it to the third, which does the lookup.
 */
#include "Scripts/Utils/SpriteHelper.h"

#include "Engine/SpriteSheet.h"
#include "Scripts/Utils/Tools.h"

std::string SpriteHelper::GetSpriteInAtlas(const std::string& atlasName, const std::string& spriteName) {
    // No separator is added after the mission: "OilStation" with "Extra" gives
    // "Sprites/Items/OilStationExtra".
    return GetSpriteInAtlasFullURL("Sprites/Items/" + Tools::GetCurrentMission() + atlasName, spriteName);
}

std::string SpriteHelper::GetGenericSpriteInAtlas(const std::string& atlasName, const std::string& spriteName) {
    return GetSpriteInAtlasFullURL("Sprites/Common/" + atlasName, spriteName);
}

std::string SpriteHelper::GetSpriteInAtlasFullURL(const std::string& atlas, const std::string& spriteName) {
    return Engine::SpriteSheet::Find(atlas, spriteName);
}
