#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/TypeInfo.h"

// The desktop pointer's images: the default arrow, the four exit arrows, hover and pick-up.
class UICursor : public Engine::Behaviour {
public:
    // Exit directions that room exits carry.
    static constexpr int NORTH = 0;
    static constexpr int EAST = 1;
    static constexpr int SOUTH = 2;
    static constexpr int WEST = 3;

    enum class Type : int { DEFAULT = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4, OVER = 5, PICKUP = 6 };

    static void Describe(Engine::TypeInfo& t);

    // Texture resource names, set in the template.
    std::string cursorUpText, cursorDownText, cursorRightText, cursorLeftText;
    std::string cursorDefText, cursorOverText, cursorPickupText;

    void Start() override;
    // Hot spot at the image's top-left corner; any value outside the enumeration shows the default.
    void SetCursor(Type type);
    void SetCursor(int type) { SetCursor(static_cast<Type>(type)); }
    void SetCursorDefault() { SetCursor(Type::DEFAULT); }
    static Type GetTypeByDirection(int dir);

private:
    const std::string& TextureOf(Type type) const;
};
