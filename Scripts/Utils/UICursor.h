#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// The pointer's look: one texture per kind of place under it.
class UICursor : public Engine::Behaviour {
public:
    enum class Type { DEFAULT = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4, OVER = 5, PICKUP = 6 };

    static void Describe(Engine::TypeInfo& t);

    std::string defaultTexture = "Cursors/Default";
    std::string upTexture = "Cursors/Up";
    std::string downTexture = "Cursors/Down";
    std::string leftTexture = "Cursors/Left";
    std::string rightTexture = "Cursors/Right";
    std::string overTexture = "Cursors/Over";
    std::string pickupTexture = "Cursors/Pickup";

    // The texture of `type` (any other value: the default one), pointing from its top-left corner.
    void SetCursor(Type type);
    // 0 up, 1 right, 2 down, 3 left; any other value the default.
    static Type GetTypeByDirection(int dir);
    const std::string& TextureOf(Type type) const;
};
