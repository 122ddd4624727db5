/*
 * Writes one localized text into its widget at start, if Widget returns one.
 */
#include "Scripts/Utils/TapClickText.h"

#include "Engine/Text.h"
#include "Engine/TypeRegistry.h"
#include "Scripts/Utils/Tools.h"

ENGINE_REGISTER_COMPONENT(TapClickText);

void TapClickText::Start() {
    if (auto* text = Widget("TapClickText")) text->text = Tools::GetString(kKey);
}
