#pragma once

#include "Engine/Behaviour.h"
#include "Engine/FieldReader.h"
#include "Engine/PointerHandlers.h"
#include "Engine/TypeInfo.h"

// Turns the cursor into a direction arrow while the pointer is over a scene exit.
class MouseEvents : public Engine::Behaviour, public Engine::IPointerEnterHandler, public Engine::IPointerExitHandler {
public:
    enum class Direction { Up = 0, Right = 1, Down = 2, Left = 3 };

    static void Describe(Engine::TypeInfo& t);

    Direction direction = Direction::Up;  // the way the exit leads

    void OnPointerEnter(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
};

// In files by name ("Right") or number.
template <>
struct Engine::FieldReader<MouseEvents::Direction> {
    static void Read(MouseEvents::Direction& out, const nlohmann::json& j, FieldContext& ctx) {
        ReadNamedEnum(out, j, ctx, std::array<const char*, 4>{"Up", "Right", "Down", "Left"});
    }
};
