#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Utils/LocalizedWidget.h"

// Right-to-left languages: aligns its object's text to the middle of the right edge, once, when
// the object comes up.
class LocalizedAlign : public LocalizedWidget {
public:
    static void Describe(Engine::TypeInfo&) {}
    void Awake() override;
};
