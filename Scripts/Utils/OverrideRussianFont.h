#pragma once

#include "Engine/TypeInfo.h"
#include "Scripts/Utils/LocalizedSpecialFont.h"

// Russian: the font and style change of LocalizedSpecialFont, for the Cyrillic letters.
class OverrideRussianFont : public LocalizedSpecialFont {
public:
    static void Describe(Engine::TypeInfo& t);

protected:
    bool IsItsLanguage() const override;
    const char* TypeName() const override { return "OverrideRussianFont"; }
};
