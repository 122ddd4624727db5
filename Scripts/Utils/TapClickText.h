#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Utils/LocalizedWidget.h"

// Shows the prompt to tap on in its object's text, once, before the first frame.
class TapClickText : public LocalizedWidget {
public:
    static constexpr const char* kKey = "TapContinue";
    static void Describe(Engine::TypeInfo&) {}
    void Start() override;
};
