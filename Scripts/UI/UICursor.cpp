/*
 * Turns a cursor type into one of the texture names the template fills in and hands that name to
 * the engine's cursor. Each change made here goes through SetCursor(Type), which Start already
 * uses to put up the default image. GetTypeByDirection serves callers that hold an exit direction
 * instead of a type, such as MouseEvents.
 */
#include "Scripts/UI/UICursor.h"

#include <array>

#include "Engine/Cursor.h"
#include "Engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(UICursor);

void UICursor::Describe(Engine::TypeInfo& t) {
    t.Field("cursorUpText", &UICursor::cursorUpText);
    t.Field("cursorDownText", &UICursor::cursorDownText);
    t.Field("cursorRightText", &UICursor::cursorRightText);
    t.Field("cursorLeftText", &UICursor::cursorLeftText);
    t.Field("cursorDefText", &UICursor::cursorDefText);
    t.Field("cursorOverText", &UICursor::cursorOverText);
    t.Field("cursorPickupText", &UICursor::cursorPickupText);
    // The cast picks the int overload; the bare address of an overloaded method would be
    // ambiguous.
    t.Operation("SetCursor", static_cast<void (UICursor::*)(int)>(&UICursor::SetCursor));
    t.Operation("SetCursorDefault", &UICursor::SetCursorDefault);
}

void UICursor::Start() { SetCursorDefault(); }

void UICursor::SetCursor(Type type) { Engine::Cursor::SetCursor(TextureOf(type), {0.0f, 0.0f}, Engine::CursorMode::Auto); }

const std::string& UICursor::TextureOf(Type type) const {
    switch (type) {
        case Type::UP: return cursorUpText;
        case Type::DOWN: return cursorDownText;
        case Type::LEFT: return cursorLeftText;
        case Type::RIGHT: return cursorRightText;
        case Type::OVER: return cursorOverText;
        case Type::PICKUP: return cursorPickupText;
        default: return cursorDefText;
    }
}

// Directions and types are numbered in different orders, hence the table: EAST is 1 and gives
// RIGHT, while casting 1 straight to Type would give UP. A direction of -1 or 4 gives DEFAULT.
UICursor::Type UICursor::GetTypeByDirection(int dir) {
    static constexpr std::array<Type, 4> byDirection{Type::UP, Type::RIGHT, Type::DOWN, Type::LEFT};
    return dir >= 0 && dir < static_cast<int>(byDirection.size()) ? byDirection[static_cast<size_t>(dir)]
                                                                   : Type::DEFAULT;
}
