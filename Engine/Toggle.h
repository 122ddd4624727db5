#pragma once

#include "Engine/PointerHandlers.h"
#include "Engine/Selectable.h"
#include "Engine/TypeInfo.h"
#include "Engine/ValueCallback.h"

namespace Engine {

// A UI switch: a click flips `isOn`; every change hands the new state to onValueChanged.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeInfo& t);

    bool isOn = false;
    ValueCallback<bool> onValueChanged;

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn = value; }
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace Engine
