/*
 * Clears the font style on waking in three languages; in others the text is not even looked up.
 */
#include "Scripts/Utils/LocalizedBold.h"

#include "Engine/Text.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(LocalizedBold);

void LocalizedBold::Awake() {
    if (!Tools::IsKoreanLanguage() && !Tools::IsChineseLanguage() && !Tools::IsJapaneseLanguage()) return;
    if (auto* text = Widget("LocalizedBold")) text->fontStyle = Engine::FontStyle::Normal;
}
