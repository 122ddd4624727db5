/*
 * Picks the texture name for a pointer type and hands it to the engine's cursor. A direction
 * number goes through GetTypeByDirection first, and its result is then passed to SetCursor.
 */
#include "Scripts/Utils/UICursor.h"

#include "Engine/Cursor.h"
#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(UICursor);

void UICursor::Describe(Engine::TypeInfo& t) {
    t.Field("defaultTexture", &UICursor::defaultTexture);
    t.Field("upTexture", &UICursor::upTexture);
    t.Field("downTexture", &UICursor::downTexture);
    t.Field("leftTexture", &UICursor::leftTexture);
    t.Field("rightTexture", &UICursor::rightTexture);
    t.Field("overTexture", &UICursor::overTexture);
    t.Field("pickupTexture", &UICursor::pickupTexture);
}

const std::string& UICursor::TextureOf(Type type) const {
    switch (type) {
        case Type::UP: return upTexture;
        case Type::DOWN: return downTexture;
        case Type::LEFT: return leftTexture;
        case Type::RIGHT: return rightTexture;
        case Type::OVER: return overTexture;
        case Type::PICKUP: return pickupTexture;
        // Takes Type::DEFAULT and also a number cast to Type that names no enumerator.
        default: return defaultTexture;
    }
}

void UICursor::SetCursor(Type type) {
    Engine::Cursor::SetCursor(TextureOf(type), Engine::Vector2{0, 0}, Engine::CursorMode::Auto);
}

// The numbers run clockwise from up and are not the enum's values: 1 means right here, while
// Type::RIGHT is 4. A plain cast would therefore pick the wrong texture.
UICursor::Type UICursor::GetTypeByDirection(int dir) {
    switch (dir) {
        case 0: return Type::UP;
        case 1: return Type::RIGHT;
        case 2: return Type::DOWN;
        case 3: return Type::LEFT;
        default: return Type::DEFAULT;
    }
}
