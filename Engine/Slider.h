#pragma once

#include "Engine/PointerHandlers.h"
#include "Engine/Selectable.h"
#include "Engine/TypeInfo.h"
#include "Engine/ValueCallback.h"

namespace Engine {

// A UI slider from minValue to maxValue: a press or drag on its area (left to right) sets the
// value; every change hands the new value to onValueChanged.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    static void Describe(TypeInfo& t);

    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    ValueCallback<float> onValueChanged;

    // Clamped to the range (and rounded with wholeNumbers); notifies when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value = Fit(v); }
    // The value as a fraction of the range, 0 to 1.
    float normalizedValue() const;

    void Awake() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Fit(float v) const;
    void SetFromPointer(const PointerEventData& data);
};

}  // namespace Engine
