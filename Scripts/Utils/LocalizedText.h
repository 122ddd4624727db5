#pragma once

#include <string>

#include "Engine/TypeInfo.h"
#include "Scripts/Utils/LocalizedWidget.h"

// Shows the UI text of `key` in its object's text, once, before the first frame.
class LocalizedText : public LocalizedWidget {
public:
    static void Describe(Engine::TypeInfo& t);
    void Start() override { Refresh(); }
    // Reads the text again (a language changed in place).
    void Refresh();

    std::string key;
};
