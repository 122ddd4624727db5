#pragma once

#include <string>
#include <vector>

#include "Engine/Selectable.h"
#include "Engine/TypeInfo.h"
#include "Engine/ValueCallback.h"

namespace Engine {

// A UI drop-down: one of `options` is chosen (`value` is its index); every change hands the new
// index to onValueChanged. There is no list on screen: the choice is made with SetValue.
class Dropdown : public Selectable {
public:
    static void Describe(TypeInfo& t);

    std::vector<std::string> options;
    int value = 0;
    ValueCallback<int> onValueChanged;

    // Clamped to the options; notifies when the choice changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index) { value = Fit(index); }
    // The chosen option's text; empty without options.
    std::string captionText() const;

    void Awake() override;

private:
    int Fit(int index) const;
};

}  // namespace Engine
