/*
 * Keeps the chosen index within the options by passing it through one clamp, on waking as well as
 * on later changes.
 */
#include "Engine/Dropdown.h"

#include <algorithm>

#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(TypeInfo& t) {
    t.Inherit<Selectable>();
    t.Field("options", &Dropdown::options);
    t.Field("value", &Dropdown::value);
    t.Field("onValueChanged", &Dropdown::onValueChanged);
    t.Operation("SetValue", &Dropdown::SetValue);
}

int Dropdown::Fit(int index) const {
    if (options.empty()) return 0;
    // With three options, 7 becomes 2 and -1 becomes 0.
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    index = Fit(index);
    // Compared after clamping: with three options and value 2, SetValue(9) notifies nobody.
    if (index == value) return;
    value = index;
    onValueChanged.Invoke(value);
}

std::string Dropdown::captionText() const {
    return options.empty() ? std::string() : options[static_cast<size_t>(Fit(value))];
}

void Dropdown::Awake() { value = Fit(value); }

}  // namespace Engine
