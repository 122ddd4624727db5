#include "Engine/Text.h"

#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Text);

void Text::Describe(TypeInfo& t) {
    t.Field("text", &Text::text);
    t.Field("color", &Text::color);
    t.Operation("SetText", &Text::SetText);
}

}  // namespace Engine
