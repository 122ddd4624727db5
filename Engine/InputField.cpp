/*
 * Keeps a text within its limit, copies it to the Text that shows it and reports real changes.
 * SetText does the first two through SetTextWithoutNotify, then decides about the callback.
 */
#include "Engine/InputField.h"

#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(InputField);

void InputField::Describe(TypeInfo& t) {
    t.Inherit<Selectable>();
    t.Field("text", &InputField::text);
    t.Field("characterLimit", &InputField::characterLimit);
    t.Field("textComponent", &InputField::textComponent);
    t.Field("onValueChanged", &InputField::onValueChanged);
    t.Operation("SetText", &InputField::SetText);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = characterLimit > 0 && value.size() > static_cast<size_t>(characterLimit) ? value.substr(0, static_cast<size_t>(characterLimit)) : value;
    if (textComponent) textComponent->text = text;
}

void InputField::SetText(const std::string& value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    // Compared after the cut: with a limit of 3, setting "abcd" over "abc" calls nothing.
    if (text != before) onValueChanged.Invoke(text);
}

}  // namespace Engine
