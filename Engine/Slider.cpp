/*
 * Turns a primary press or drag into a slider value and reports changes to onValueChanged. Pointer
 * events go through SetFromPointer to SetValue, which fits the number to the range, compares it
 * with the stored one and only then notifies. The fields are public, so a direct write to them
 * skips both the fitting and the notice.
 */
#include "Engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Slider);

void Slider::Describe(TypeInfo& t) {
    t.Inherit<Selectable>();
    t.Field("value", &Slider::value);
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("wholeNumbers", &Slider::wholeNumbers);
    t.Field("onValueChanged", &Slider::onValueChanged);
    t.Operation("SetValue", &Slider::SetValue);
}

float Slider::Fit(float v) const {
    // NaN has no place in an ordering, so clamping could not repair it.
    if (!std::isfinite(v)) v = minValue;
    // Limits given in reverse are put in order, because std::clamp requires lo <= hi.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    v = Fit(v);
    // Compared after fitting, so dragging on past an end does not notify again.
    if (v == value) return;
    value = v;
    onValueChanged.Invoke(value);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

// A value from a scene file is brought into range without notifying, as the file is the start.
void Slider::Awake() { value = Fit(value); }

void Slider::SetFromPointer(const PointerEventData& data) {
    const auto& area = gameObject()->area;
    if (!data.IsPrimary() || !IsInteractable() || !area || area->width <= 0.0f) return;
    // With x 100 and width 200, a pointer at 150 gives t = 0.25; on a range of 0 to 10 that is
    // 2.5, stored as 3 with wholeNumbers.
    const float t = std::clamp((data.position.x - area->x) / area->width, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(PointerEventData& data) { SetFromPointer(data); }

void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data); }

}  // namespace Engine
