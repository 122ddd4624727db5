#pragma once

#include <string>

#include "Engine/Ref.h"
#include "Engine/Selectable.h"
#include "Engine/Text.h"
#include "Engine/TypeInfo.h"
#include "Engine/ValueCallback.h"

namespace Engine {

// A UI text field: what the player types; every change hands the new text to onValueChanged. The
// typed text shows in `textComponent` when one is given. `characterLimit` 0 means no limit.
class InputField : public Selectable {
public:
    static void Describe(TypeInfo& t);

    std::string text;
    int characterLimit = 0;
    Ref<Text> textComponent;
    ValueCallback<std::string> onValueChanged;

    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
};

}  // namespace Engine
