#pragma once

#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Color.h"
#include "Engine/TypeInfo.h"

namespace Engine {

// A UI text.
class Text : public Behaviour {
public:
    static void Describe(TypeInfo& t);

    std::string text;
    Color color;

    void SetText(const std::string& value) { text = value; }
};

}  // namespace Engine
