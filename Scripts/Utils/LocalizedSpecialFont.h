#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Utils/LocalizedWidget.h"

// Vietnamese: gives its object's text the font that has the letters, with the style asked for,
// once, when the object comes up.
class LocalizedSpecialFont : public LocalizedWidget {
public:
    static constexpr const char* kFont = "Fonts/Roboto-Regular";
    static void Describe(Engine::TypeInfo& t);
    void Awake() override;

    bool italic = false;
    bool bold = false;

protected:
    virtual bool IsItsLanguage() const;
    virtual const char* TypeName() const { return "LocalizedSpecialFont"; }
};
