#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Utils/LocalizedWidget.h"

// Korean, Chinese and Japanese glyphs read badly bold or slanted: sets its object's text to the
// normal style, once, when the object comes up.
class LocalizedBold : public LocalizedWidget {
public:
    static void Describe(Engine::TypeInfo&) {}
    void Awake() override;
};
